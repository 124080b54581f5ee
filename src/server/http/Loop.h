#pragma once

// The loop's own parts, shared by the files of this folder alone.

#include "server/http/Budget.h"
#include "server/http/HttpLoop.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <thread>
#include <unordered_map>

namespace backline::server {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

/// Accepts the connections, up to the cap, and owns them and the workers that answer their calls.
class HttpLoop::State {
public:
    State(const std::string& host, int port, HttpLimits limits);
    ~State();

    void Start(Handlers handlers);
    void Stop();

    int Port() const { return _port; }

private:
    class Connection;

    void Accept();
    /// Accepts with the file kept for this, so that the client hears why it is refused.
    void RefuseForWantOfFiles();
    /// Once in a while, when it happens again and again.
    void Warn(const std::string& line);

    std::shared_ptr<Connection> Hold(tcp::socket socket);
    void Open(tcp::socket socket);
    /// Answers 503, and reads what the client still sends before closing, lest the close break the answer.
    void TurnAway(tcp::socket socket);

    /// The files that the connections hold: their own, and those that they send.
    std::size_t FilesHeld() const { return _connections.size() + _filesSent; }

    /// Each waits while the backend answers its call. The calls that wait together share one write to the disk, so
    /// fewer workers than players who call at once would make their batches smaller and their waits longer.
    static constexpr int WorkerCount = 32;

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

} // namespace backline::server
