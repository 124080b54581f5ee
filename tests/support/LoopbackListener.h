#pragma once

#include "platform/net/Http.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace backline {

/// An HTTP server on a free loopback port, serving on a thread of its own from `Listen` until it is dropped. An owner
/// whose routes reach its own members declares it last, so that it stops before they go.
class LoopbackListener {
public:
    LoopbackListener() { Server.set_tcp_nodelay(true); }

    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    ~LoopbackListener() {
        Http::Shutdown();
        Server.stop();
    }

    /// Binds, and returns once requests are served; the routes are set before.
    std::string Listen() {
        _port = Server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { Server.listen_after_bind(); });
        while (!Server.is_running())
            std::this_thread::yield();
        return Url("");
    }

    std::string Url(const std::string& path = "/") const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    httplib::Server Server;

private:
    int _port = 0;
    std::jthread _thread;
};

} // namespace backline
