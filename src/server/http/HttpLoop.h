#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backline::server {

/// What the clients together may take of the server.
struct HttpLimits {
    /// Open at once, each with the file that it may be sending counted as one more connection; fewer when the process
    /// may not open as many files. The next connection is answered 503 and closed, and so is the next file.
    std::size_t Connections = 16384;
    /// From a connection's start, or its previous answer, until the whole of the next request has arrived.
    std::chrono::milliseconds Request = std::chrono::seconds(10);
    /// For an answer to make progress: a slow line still gets a large file, at its own pace.
    std::chrono::milliseconds Write = std::chrono::seconds(30);
    /// What the requests together may hold beyond 2 KB each. Without it, many large requests sent slowly would grow
    /// the server without end. A request that finds it spent is answered 503.
    std::size_t Buffered = 32 * 1024 * 1024;
};

struct HttpRequest {
    std::string Method;
    /// Without its query, and without the scheme and the host of a target that names them.
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    /// "http://host:port" of the address that the client reached.
    std::string LocalUrl;

    /// Empty when the request has no such header.
    std::string Header(std::string_view name) const;
};

struct HttpAnswer {
    int Status = 200;
    std::string ContentType;
    std::string Body;
    /// When set, its bytes are the body, read as they are sent.
    std::filesystem::path File;
};

/// "http://host:port", with an IPv6 address in brackets.
std::string UrlOf(const std::string& host, int port);

struct HostPort {
    std::string Host;
    int Port = 0;

    bool operator==(const HostPort&) const = default;
};

/// "host:port", with an IPv6 address in brackets, as UrlOf writes it, or bare; nothing when it is neither.
std::optional<HostPort> ReadHostPort(std::string_view address);

/// HTTP/1.1 from one thread that waits on every connection at once, so that a connection costs no thread. Answers to
/// POSTs are made on a few workers, so that a slow one holds up no connection but its own; every other method is
/// answered on the loop's thread, and must be quick.
class HttpLoop {
public:
    struct Handlers {
        std::function<HttpAnswer(const HttpRequest&)> Get;
        std::function<HttpAnswer(const HttpRequest&)> Post;
    };

    /// Binds, and throws with a message of one line when it cannot. Raises the process's limit of open files as far as
    /// it goes.
    HttpLoop(const std::string& host, int port, HttpLimits limits);
    ~HttpLoop();

    /// Serves until Stop.
    void Start(Handlers handlers);
    /// Closes the connections that wait for a request, and returns once the calls that have begun are answered.
    void Stop();

    int Port() const;

private:
    class State;
    std::unique_ptr<State> _state;
};

} // namespace backline::server
