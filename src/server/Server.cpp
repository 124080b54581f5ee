#include "server/Server.h"

#include "core/settings/Const.h"
#include "platform/base/Files.h"
#include "server/Backend.h"

#include <httplib.h>

#include <thread>

namespace backline::server {

namespace {

constexpr std::size_t MaxBodySize = 1024 * 1024;
/// A body that is too large is still read this far, so that its sender gets the refusal and not a broken connection.
constexpr std::size_t MaxDiscardedSize = 16 * MaxBodySize;
constexpr int ThreadCount = 64;
constexpr std::string_view ContentPath = "/content/";
constexpr char PackagesFolder[] = "server";
constexpr char JsonType[] = "application/json; charset=utf-8";

void Send(httplib::Response& response, const BackendReply& reply) {
    response.status = reply.Code;
    response.set_content(ToJson(reply), JsonType);
}

std::string UrlOf(const std::string& host, int port) {
    return host.find(':') == std::string::npos ? fmt::format("http://{}:{}", host, port)
                                               : fmt::format("http://[{}]:{}", host, port);
}

/// A bound socket, which httplib leaves open unless it has served on it.
class BoundServer : public httplib::Server {
public:
    BoundServer(const std::string& host, int port) {
        // httplib's default lets two servers share a port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        });
        _port = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (_port < 0)
            Throw(ExceptionType::Network, "Cannot listen on {}:{}: the address is in use or not this machine's", host,
                  port);
        // Its backlog of 5 would make the rest of a burst of players wait a second for the system to try again.
        ::listen(svr_sock_, SOMAXCONN);
    }

    ~BoundServer() override {
        if (svr_sock_ != INVALID_SOCKET)
            ::close(svr_sock_);
    }

    int Port() const { return _port; }

private:
    int _port = 0;
};

} // namespace

class Server::Listener {
public:
    explicit Listener(const ServerOptions& options)
        : _host(options.Host), _content(options.ContentFolder.empty() ? ContentDirectory() : options.ContentFolder),
          _http(options.Host, options.Port), _backend(GameData::Load(_content), options.DatabaseFile) {
        _http.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
        _http.set_tcp_nodelay(true);
        // An idle connection would hold a thread, and hold up the shutdown for as long as its time-out.
        _http.set_keep_alive_max_count(1);

        _http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" && !request.is_multipart_form_data())
                return httplib::Server::HandlerResponse::Unhandled;
            Get(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
        _http.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) { Post(request, response, reader); });

        _thread = std::jthread([this] { _http.listen_after_bind(); });
        // Until then, a request to stop would be ignored.
        while (!_http.is_running())
            std::this_thread::yield();
    }

    ~Listener() { _http.stop(); }

    int Port() const { return _http.Port(); }
    std::string Url() const { return UrlOf(_host, Port()); }

private:
    void Post(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        PostedCall posted{.Path = request.path,
                          .Ticket = request.get_header_value("X-Authorization"),
                          .RequestId = request.get_header_value("X-Request-Id"),
                          .ContentUrl = UrlOf(request.local_addr, request.local_port).append(ContentPath)};
        std::size_t size = 0;
        const bool isWhole = reader([&](const char* bytes, std::size_t count) {
            size += count;
            if (size <= MaxBodySize)
                posted.Body.append(bytes, count);
            return size <= MaxDiscardedSize;
        });

        if (size > MaxBodySize)
            Send(response, ErrorReply(PlayFabErrorCode::BodyTooLarge, "The body is larger than 1 MiB"));
        else if (!isWhole)
            Send(response, ErrorReply(PlayFabErrorCode::InvalidParams, "The body was cut short"));
        else
            Send(response, _backend.Answer(std::move(posted)));
    }

    void Get(const httplib::Request& request, httplib::Response& response) const {
        if (request.method != "GET" && request.method != "HEAD") {
            Send(response, ErrorReply(PlayFabErrorCode::InvalidParams, "A call is a POST with a JSON body"));
        } else if (request.path == "/health") {
            const OrderedMap<std::string, std::string> titles{{"Dev", Const::TitleID_DevServer},
                                                              {"Stage", Const::TitleID_StageServer},
                                                              {"Prod", Const::TitleID_ProdServer}};
            response.set_content(fmt::format(R"({{"titles":{}}})", ToJson(titles)), JsonType);
        } else if (request.path == PositionsPath) {
            response.set_content(fmt::format(R"({{"Positions":{}}})", ToJson(_backend.Data().Positions)), JsonType);
        } else if (const auto bytes = ReadPackage(request.path)) {
            response.set_content(*bytes, "application/octet-stream");
        } else {
            Send(response, ErrorReply(PlayFabErrorCode::CallNotFound, "There is no such file"));
        }
    }

    std::optional<std::string> ReadPackage(std::string_view path) const {
        if (!path.starts_with(ContentPath))
            return std::nullopt;
        path.remove_prefix(ContentPath.size());
        return IsSafeRelativePath(path) ? TryReadFile(_content / PackagesFolder / path) : std::nullopt;
    }

    std::string _host;
    std::filesystem::path _content;
    // Bound before the database is opened, so that a port in use leaves no new file behind.
    BoundServer _http;
    Backend _backend;
    std::jthread _thread;
};

Server::Server(const ServerOptions& options) : _listener(std::make_unique<Listener>(options)) {}

Server::~Server() = default;

int Server::Port() const {
    return _listener->Port();
}

std::string Server::Url() const {
    return _listener->Url();
}

} // namespace backline::server
