#include "server/http/Connection.h"
#include "server/http/Loop.h"

#include "platform/base/Exception.h"
#include "platform/base/Log.h"

#include <boost/asio/post.hpp>

#include <fcntl.h>
#include <sys/resource.h>

namespace backline::server {

namespace {

using namespace std::chrono_literals;

constexpr Logger Log{"Server"};

/// Kept for the database, the content and the game, when the cap on connections follows the limit of open files.
constexpr std::size_t ReservedFiles = 256;
/// What the kernel holds of the answers that a client has not read, and so of those that it asked for ahead. Room
/// enough for a fast line; the kernel keeps as much again for its own use.
constexpr int SendBufferSize = 256 * 1024;
constexpr auto WarningInterval = 10s;
constexpr auto FileRetryInterval = 50ms;

void RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

std::size_t FileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

} // namespace

HttpLoop::State::State(const std::string& host, int port, HttpLimits limits) : _limits(limits) {
    static const bool raised = (RaiseFileLimit(), true);
    (void)raised;
    error_code failure;
    const auto endpoints = tcp::resolver(_loop).resolve(host, std::to_string(port), failure);
    if (!failure && !endpoints.empty()) {
        const tcp::endpoint endpoint = *endpoints.begin();
        _acceptor.open(endpoint.protocol(), failure);
        if (!failure)
            _acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
        if (!failure)
            _acceptor.bind(endpoint, failure);
        if (!failure)
            _acceptor.listen(asio::socket_base::max_listen_connections, failure);
    }
    if (failure || endpoints.empty())
        Throw(ExceptionType::Network, "Cannot listen on {}:{}: the address is in use or not this machine's", host,
              port);
    _port = _acceptor.local_endpoint().port();
    // Accepting with the spare file must not wait for a client.
    _acceptor.non_blocking(true);
    _spareFile = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    _cap = std::min(_limits.Connections, FileLimit() > 2 * ReservedFiles ? FileLimit() - ReservedFiles : ReservedFiles);
}

HttpLoop::State::~State() {
    Stop();
    if (_spareFile >= 0)
        ::close(_spareFile);
}

void HttpLoop::State::Start(Handlers handlers) {
    _handlers = std::move(handlers);
    Accept();
    _thread = std::jthread([this] { _loop.run(); });
}

void HttpLoop::State::Stop() {
    if (!_thread.joinable())
        return;
    asio::post(_loop, [this] {
        _stopping = true;
        _acceptor.close();
        _retry.cancel();
        for (const auto& [_, connection] : _connections)
            if (const auto open = connection.lock())
                open->CloseUnlessCalling();
    });
    // A call that the loop reads as it stops still goes to a worker, so the workers outlast the loop.
    _thread.join();
    _workers.join();
}

void HttpLoop::State::Accept() {
    _acceptor.async_accept([this](error_code failure, tcp::socket socket) {
        if (failure == asio::error::operation_aborted || !_acceptor.is_open())
            return;
        if (failure == asio::error::no_descriptors || failure.value() == ENFILE)
            return RefuseForWantOfFiles();
        if (!socket.is_open()) {
            // Gone before it was accepted.
        } else if (FilesHeld() >= _cap) {
            Warn(_cap < _limits.Connections
                     ? fmt::format("Refusing connections: {} are open, as many as its limit of {} open files allows",
                                   _cap, FileLimit())
                     : fmt::format("Refusing connections: {} are open, as many as the server takes", _cap));
            TurnAway(std::move(socket));
        } else {
            socket.set_option(tcp::no_delay(true), failure);
            socket.set_option(asio::socket_base::send_buffer_size(SendBufferSize), failure);
            Open(std::move(socket));
        }
        Accept();
    });
}

void HttpLoop::State::RefuseForWantOfFiles() {
    Warn(fmt::format("Refusing connections: the server has opened all the {} files that it may", FileLimit()));
    if (_spareFile < 0)
        _spareFile = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (_spareFile < 0) {
        // Until a connection closes, another accept would fail at once, again and again.
        _retry.expires_after(FileRetryInterval);
        return _retry.async_wait([this](error_code failure) {
            if (!failure)
                Accept();
        });
    }
    ::close(_spareFile);
    tcp::socket socket(_loop);
    error_code ignored;
    _acceptor.accept(socket, ignored);
    _spareFile = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (socket.is_open())
        TurnAway(std::move(socket));
    Accept();
}

void HttpLoop::State::Warn(const std::string& line) {
    const auto now = std::chrono::steady_clock::now();
    if (now - _warned > WarningInterval) {
        _warned = now;
        Log.Warn(line);
    }
}

std::shared_ptr<HttpLoop::State::Connection> HttpLoop::State::Hold(tcp::socket socket) {
    auto connection = std::make_shared<Connection>(std::move(socket), *this);
    _connections.emplace(connection.get(), connection);
    return connection;
}

void HttpLoop::State::Open(tcp::socket socket) {
    Hold(std::move(socket))->ReadRequest();
}

void HttpLoop::State::TurnAway(tcp::socket socket) {
    Hold(std::move(socket))->TurnAway();
}

} // namespace backline::server
