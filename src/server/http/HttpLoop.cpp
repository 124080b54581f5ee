#include "server/http/HttpLoop.h"

#include "platform/base/Exception.h"
#include "platform/base/Log.h"
#include "server/Backend.h"
#include "server/http/Budget.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <fcntl.h>
#include <sys/resource.h>

#include <atomic>
#include <thread>
#include <unordered_map>

namespace backline::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr Logger Log{"Server"};

/// The request line and every header together. A line of 8 KB still fits.
constexpr std::size_t MaxHeadSize = 16 * 1024;
constexpr std::size_t MaxHeadLines = 100;
constexpr std::size_t MaxBodySize = 1024 * 1024;
/// What a refused client still sends is read this far, so that it gets the refusal and not a broken connection, for
/// as long as the write deadline and while it keeps coming.
constexpr std::size_t MaxDiscardedSize = 16 * MaxBodySize;
constexpr auto DiscardPause = 2s;
/// Kept for the database, the content and the game, when the cap on connections follows the limit of open files.
constexpr std::size_t ReservedFiles = 256;
constexpr std::size_t HeadReadSize = 512;
/// What the kernel holds of the answers that a client has not read, and so of those that it asked for ahead. Room
/// enough for a fast line; the kernel keeps as much again for its own use.
constexpr int SendBufferSize = 256 * 1024;
constexpr std::size_t BodyReadSize = 16 * 1024;
/// Each waits while the backend answers its call. The calls that wait together share one write to the disk, so fewer
/// workers than players who call at once would make their batches smaller and their waits longer.
constexpr int WorkerCount = 32;
constexpr auto WarningInterval = 10s;
constexpr auto FileRetryInterval = 50ms;
constexpr char JsonType[] = "application/json; charset=utf-8";

/// A request's body as a string, held on its connection's charge.
struct ChargedBody {
    struct value_type {
        std::string Bytes;
        Charge* HeldOn = nullptr;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>&, error_code& error) { error = {}; }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, error_code& error) {
            const std::size_t size = beast::buffer_bytes(buffers);
            if (_body.HeldOn && !_body.HeldOn->HoldBody(_body.Bytes.size() + size)) {
                error = asio::error::no_buffer_space;
                return 0;
            }
            const std::size_t old = _body.Bytes.size();
            _body.Bytes.resize(old + size);
            asio::buffer_copy(asio::buffer(_body.Bytes.data() + old, size), buffers);
            error = {};
            return size;
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

using Request = http::request<ChargedBody>;

HttpAnswer Refusal(PlayFabErrorCode code, int status, const std::string& message) {
    BackendReply reply = ErrorReply(code, message);
    reply.Code = status;
    reply.Status = std::string(http::obsolete_reason(static_cast<http::status>(status)));
    std::erase(reply.Status, ' ');
    return {.Status = status, .ContentType = JsonType, .Body = ToJson(reply)};
}

HttpAnswer Busy() {
    return Refusal(PlayFabErrorCode::ServiceUnavailable, 503,
                   "The server has as many connections as it can take; try again in a moment");
}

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

http::response<http::string_body> Response(const HttpAnswer& answer, bool isHead) {
    http::response<http::string_body> response{static_cast<http::status>(answer.Status), 11};
    if (!answer.ContentType.empty())
        response.set(http::field::content_type, answer.ContentType);
    if (isHead) {
        response.content_length(answer.Body.size());
    } else {
        response.body() = answer.Body;
        response.prepare_payload();
    }
    return response;
}

} // namespace

std::string HttpRequest::Header(std::string_view name) const {
    const auto found =
        std::ranges::find_if(Headers, [&](const auto& header) { return beast::iequals(header.first, name); });
    return found == Headers.end() ? std::string() : found->second;
}

std::string UrlOf(const std::string& host, int port) {
    return host.find(':') == std::string::npos ? fmt::format("http://{}:{}", host, port)
                                               : fmt::format("http://[{}]:{}", host, port);
}

class HttpLoop::State {
public:
    State(const std::string& host, int port, HttpLimits limits) : _limits(limits) {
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
        _cap = std::min(_limits.Connections,
                        FileLimit() > 2 * ReservedFiles ? FileLimit() - ReservedFiles : ReservedFiles);
    }

    ~State() {
        Stop();
        if (_spareFile >= 0)
            ::close(_spareFile);
    }

    void Start(Handlers handlers) {
        _handlers = std::move(handlers);
        Accept();
        _thread = std::jthread([this] { _loop.run(); });
    }

    void Stop();

    int Port() const { return _port; }

private:
    class Connection;

    void Accept() {
        _acceptor.async_accept([this](error_code failure, tcp::socket socket) {
            if (failure == asio::error::operation_aborted || !_acceptor.is_open())
                return;
            if (failure == asio::error::no_descriptors || failure.value() == ENFILE)
                return RefuseForWantOfFiles();
            if (!socket.is_open()) {
                // Gone before it was accepted.
            } else if (FilesHeld() >= _cap) {
                Warn(
                    _cap < _limits.Connections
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

    /// Accepts with the file kept for this, so that the client hears why it is refused.
    void RefuseForWantOfFiles() {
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

    /// Once in a while, when it happens again and again.
    void Warn(const std::string& line) {
        const auto now = std::chrono::steady_clock::now();
        if (now - _warned > WarningInterval) {
            _warned = now;
            Log.Warn(line);
        }
    }

    std::shared_ptr<Connection> Hold(tcp::socket socket);
    void Open(tcp::socket socket);
    /// Answers 503, and reads what the client still sends before closing, lest the close break the answer.
    void TurnAway(tcp::socket socket);

    /// The files that the connections hold: their own, and those that they send.
    std::size_t FilesHeld() const { return _connections.size() + _filesSent; }

    HttpLimits _limits;
    Handlers _handlers;
    // The connections that the loop still holds at its end give back their budget, and their place here.
    Budget _budget{_limits.Buffered};
    /// Those that are turned away too, while the rest of their requests is read and dropped.
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> _connections;
    std::size_t _filesSent = 0;
    bool _stopping = false;
    asio::io_context _loop{1};
    tcp::acceptor _acceptor{_loop};
    asio::steady_timer _retry{_loop};
    int _port = 0;
    /// Closed to make room for one more connection when the process has run out of files.
    int _spareFile = -1;
    std::size_t _cap = 0;
    std::chrono::steady_clock::time_point _warned;
    asio::thread_pool _workers{WorkerCount};
    std::jthread _thread;
};

/// One client's requests, one after another. Everything here happens on the loop's thread, but for the handler of a
/// POST.
class HttpLoop::State::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, State& state) : _stream(std::move(socket)), _state(state) {}

    ~Connection() { _state._connections.erase(this); }

    void ReadRequest() {
        _parser.emplace();
        _parser->header_limit(MaxHeadSize);
        _parser->body_limit(MaxBodySize);
        _parser->get().body().HeldOn = &_charge;
        _stream.expires_after(_state._limits.Request);
        ReadHead();
    }

    void TurnAway() { Answer(Busy(), false); }

    void CloseUnlessCalling() {
        if (!_calling)
            _stream.close();
    }

private:
    /// A piece at a time, so that the buffer that the head grows is paid for as it grows.
    void ReadHead() {
        error_code parsed = http::error::need_more;
        if (_buffer.size() > 0) {
            parsed = {};
            _buffer.consume(_parser->put(_buffer.data(), parsed));
        }
        if (parsed != http::error::need_more && (parsed || _parser->is_header_done()))
            return OnHead(parsed);

        const std::size_t room = _buffer.max_size() - _buffer.size();
        if (room == 0)
            return OnHead(http::error::header_limit);
        const auto into = _buffer.prepare(std::min(room, HeadReadSize));
        if (!PayForBuffer())
            return OnHead(asio::error::no_buffer_space);
        _stream.async_read_some(into, [self = shared_from_this()](error_code failure, std::size_t size) {
            self->_buffer.commit(size);
            if (failure)
                return self->OnHead(failure);
            self->ReadHead();
        });
    }

    /// For the buffer as it stands, whatever it holds: the rest of a head, of a body, or of the requests after this.
    bool PayForBuffer() { return _charge.HoldHead(_buffer.capacity()); }

    void OnHead(error_code failure) {
        if (failure)
            return Refuse(failure);
        const auto& head = _parser->get();
        if (std::distance(head.begin(), head.end()) > static_cast<std::ptrdiff_t>(MaxHeadLines))
            return Refuse(http::error::header_limit);
        // Framed by another coding, or by one besides chunked that no call can read, the body's end or its bytes are
        // not known, and what follows it could be taken for a request.
        if (const auto codings = head.count(http::field::transfer_encoding);
            codings > 1 || (codings == 1 && !beast::iequals(head[http::field::transfer_encoding], "chunked")))
            return Refuse(http::error::bad_transfer_encoding);
        if (const auto hosts = head.count(http::field::host); hosts > 1 || (hosts == 0 && head.version() >= 11))
            return Refuse(http::error::bad_field);
        if (beast::iequals(head[http::field::expect], "100-continue")) {
            auto going = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            http::async_write(_stream, *going, [self = shared_from_this(), going](error_code failure, std::size_t) {
                failure ? self->_stream.close() : self->ReadBody();
            });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        // The buffer would stay as small as the head was, and a large body would take a read for every 512 bytes.
        if (const auto size = _parser->content_length(); !size || *size > Charge::Allowance)
            _buffer.reserve(BodyReadSize);
        if (!PayForBuffer())
            return Refuse(asio::error::no_buffer_space);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](error_code failure, std::size_t) { self->OnRequest(failure); });
    }

    /// Answers what can be answered, and drops the rest of the connection.
    void Refuse(error_code failure) {
        if (failure == http::error::header_limit)
            Answer(
                Refusal(PlayFabErrorCode::InvalidParams, 431, "The request's head is larger than 16 KB or 100 lines"),
                false);
        else if (failure == http::error::body_limit)
            Answer(Refusal(PlayFabErrorCode::BodyTooLarge, 413, "The body is larger than 1 MiB"), false);
        else if (failure == asio::error::no_buffer_space)
            Answer(Refusal(PlayFabErrorCode::ServiceUnavailable, 503,
                           "The server holds as many requests as it can; try again in a moment"),
                   false);
        else if (failure.category() == make_error_code(http::error::bad_target).category() &&
                 failure != http::error::end_of_stream && failure != http::error::partial_message)
            Answer(Refusal(PlayFabErrorCode::InvalidParams, 400, "The request is not HTTP/1.1"), false);
        else
            _stream.close();
    }

    void OnRequest(error_code failure) {
        if (failure)
            return Refuse(failure);
        Request& request = _parser->get();
        _stream.expires_never();
        error_code unknown;
        const auto local = _stream.socket().local_endpoint(unknown);
        HttpRequest asked{.Method = std::string(request.method_string()),
                          .Path = std::string(request.target().substr(0, request.target().find('?'))),
                          .Body = std::move(request.body().Bytes),
                          .LocalUrl = UrlOf(local.address().to_string(), local.port())};
        for (const auto& field : request)
            asked.Headers.emplace_back(field.name_string(), field.value());
        const bool keepAlive = request.keep_alive();
        const bool isHead = request.method() == http::verb::head;

        if (request.method() != http::verb::post)
            return Answer(Handle(_state._handlers.Get, asked), keepAlive, isHead);
        _calling = true;
        asio::post(_state._workers, [self = shared_from_this(), asked = std::move(asked), keepAlive,
                                     working = asio::make_work_guard(_state._loop)]() mutable {
            HttpAnswer answer = Handle(self->_state._handlers.Post, asked);
            // Handed on whole, so that the connection always ends on the loop's thread, which owns the map it leaves.
            auto& loop = self->_state._loop;
            asio::post(loop, [self = std::move(self), answer = std::move(answer), keepAlive]() {
                self->_calling = false;
                self->Answer(answer, keepAlive);
            });
        });
    }

    static HttpAnswer Handle(const std::function<HttpAnswer(const HttpRequest&)>& handler, const HttpRequest& request) {
        try {
            return handler(request);
        } catch (const std::exception& failure) {
            Log.Error(request.Path + " failed", failure);
            return Refusal(PlayFabErrorCode::UnknownError, 500, "The server could not complete the call");
        }
    }

    void Answer(const HttpAnswer& answer, bool keepAlive, bool isHead = false) {
        // The rest of a refused body is no longer wanted.
        const bool isWhole = _parser && _parser->is_done();
        _parser.reset();
        if (!isWhole)
            _buffer.consume(_buffer.size());
        _buffer.shrink_to_fit();
        _charge.Clear();
        // The requests that came after this one wait while it is answered, and are paid for meanwhile.
        if (!PayForBuffer()) {
            _buffer.consume(_buffer.size());
            _buffer.shrink_to_fit();
            keepAlive = false;
        }
        keepAlive = keepAlive && isWhole && !_state._stopping;
        if (answer.File.empty())
            return Write(Response(answer, isHead), keepAlive);
        if (_state.FilesHeld() >= _state._cap)
            return Write(Response(Busy(), isHead), keepAlive);

        http::response<http::file_body> response{static_cast<http::status>(answer.Status), 11};
        error_code failure;
        response.body().open(answer.File.c_str(), beast::file_mode::scan, failure);
        if (failure)
            return Write(Response(Refusal(PlayFabErrorCode::UnknownError, 500, "The file cannot be read"), isHead),
                         keepAlive);
        response.set(http::field::content_type, answer.ContentType);
        response.prepare_payload();
        if (isHead) {
            http::response<http::empty_body> head{response.base()};
            return Write(std::move(head), keepAlive);
        }
        Write(std::move(response), keepAlive);
    }

    /// An answer, and what it is written from.
    template <class Body>
    struct Writing {
        Writing(http::response<Body> response, State& state)
            : Response(std::move(response)), Sent(std::is_same_v<Body, http::file_body> ? &state._filesSent : nullptr) {
            if (Sent)
                ++*Sent;
        }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;
        ~Writing() {
            if (Sent)
                --*Sent;
        }

        http::response<Body> Response;
        http::response_serializer<Body> Serializer{Response};
        /// Counts the file among those that the connections hold.
        std::size_t* Sent;
    };

    template <class Body>
    void Write(http::response<Body> response, bool keepAlive) {
        response.keep_alive(keepAlive);
        WriteSome(std::make_shared<Writing<Body>>(std::move(response), _state), keepAlive);
    }

    /// A piece at a time, each within the deadline, so that a slow line may take as long as it needs for the whole.
    template <class Body>
    void WriteSome(std::shared_ptr<Writing<Body>> writing, bool keepAlive) {
        _stream.expires_after(_state._limits.Write);
        http::async_write_some(_stream, writing->Serializer,
                               [self = shared_from_this(), writing, keepAlive](error_code failure, std::size_t) {
                                   if (!failure && !writing->Serializer.is_done())
                                       return self->WriteSome(std::move(writing), keepAlive);
                                   self->OnWritten(failure, keepAlive);
                               });
    }

    void OnWritten(error_code failure, bool keepAlive) {
        if (!failure && keepAlive)
            return ReadRequest();
        if (failure || _state._stopping)
            return _stream.close();
        // What the client still sends is read and dropped, for closing on unread bytes would throw away the answer.
        error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _discarded = 0;
        _discardEnd = std::chrono::steady_clock::now() + _state._limits.Write;
        Discard();
    }

    void Discard() {
        _buffer.consume(_buffer.size());
        _stream.expires_at(std::min(_discardEnd, std::chrono::steady_clock::now() + DiscardPause));
        _stream.async_read_some(_buffer.prepare(Charge::Allowance),
                                [self = shared_from_this()](error_code failure, std::size_t size) {
                                    self->_discarded += size;
                                    if (failure || self->_discarded > MaxDiscardedSize)
                                        return self->_stream.close();
                                    self->Discard();
                                });
    }

    beast::tcp_stream _stream;
    State& _state;
    // Larger than the head's limit, so that the parser is the one to refuse a head.
    beast::flat_buffer _buffer{MaxHeadSize + 4096};
    std::optional<http::request_parser<ChargedBody>> _parser;
    Charge _charge{_state._budget};
    bool _calling = false;
    std::size_t _discarded = 0;
    std::chrono::steady_clock::time_point _discardEnd;
};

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

HttpLoop::HttpLoop(const std::string& host, int port, HttpLimits limits)
    : _state(std::make_unique<State>(host, port, limits)) {}

HttpLoop::~HttpLoop() = default;

void HttpLoop::Start(Handlers handlers) {
    _state->Start(std::move(handlers));
}

void HttpLoop::Stop() {
    _state->Stop();
}

int HttpLoop::Port() const {
    return _state->Port();
}

} // namespace backline::server
