/*
 * Puts the HTTP loop in front of the backend. A POST becomes a PostedCall, whose reply goes back
 * as JSON, while Get serves a few read-only paths and the package files, and refuses methods other
 * than GET and HEAD. Server only forwards to Listener, which owns both the loop and the backend
 * and keeps them in an order that matters: the loop is started once the backend exists, and
 * stopped before the backend goes.
 */
#include "server/Server.h"

#include "core/settings/Const.h"
#include "platform/base/Files.h"
#include "server/Backend.h"

namespace backline::server {

namespace {

constexpr std::string_view ContentPath = "/content/";
constexpr char PackagesFolder[] = "server";
constexpr char JsonType[] = "application/json; charset=utf-8";

// The HTTP status is the reply's own code, so a refusal is visible without reading the body.
HttpAnswer Sent(const BackendReply& reply) {
    return {.Status = reply.Code, .ContentType = JsonType, .Body = ToJson(reply)};
}

} // namespace

class Server::Listener {
public:
    explicit Listener(const ServerOptions& options)
        : _host(options.Host), _content(options.ContentFolder.empty() ? ContentDirectory() : options.ContentFolder),
          _http(options.Host, options.Port, options.Limits), _backend(GameData::Load(_content), options.DatabaseFile) {
        // Comes last because a request may arrive at once, and both handlers reach into _backend
        // through this.
        _http.Start({.Get = [this](const HttpRequest& request) { return Get(request); },
                     .Post = [this](const HttpRequest& request) { return Post(request); }});
    }

    // Members are destroyed in reverse order, so _backend goes before _http. Without this stop a
    // handler could still be calling a backend that is gone.
    ~Listener() { _http.Stop(); }

    int Port() const { return _http.Port(); }
    std::string Url() const { return UrlOf(_host, Port()); }

private:
    HttpAnswer Post(const HttpRequest& request) {
        return Sent(_backend.Answer({.Path = request.Path,
                                     .Body = request.Body,
                                     .Ticket = request.Header("X-Authorization"),
                                     .RequestId = request.Header("X-Request-Id"),
                                     .ContentUrl = request.LocalUrl + std::string(ContentPath)}));
    }

    HttpAnswer Get(const HttpRequest& request) const {
        if (request.Method != "GET" && request.Method != "HEAD")
            return Sent(ErrorReply(PlayFabErrorCode::InvalidParams, "A call is a POST with a JSON body"));
        if (request.Path == "/health") {
            const OrderedMap<std::string, std::string> titles{{"Dev", Const::TitleID_DevServer},
                                                              {"Stage", Const::TitleID_StageServer},
                                                              {"Prod", Const::TitleID_ProdServer}};
            // Doubled braces are fmt's escape for single ones, so the body reads {"titles":{...}}.
            return {.ContentType = JsonType, .Body = fmt::format(R"({{"titles":{}}})", ToJson(titles))};
        }
        if (request.Path == PositionsPath)
            return {.ContentType = JsonType,
                    .Body = fmt::format(R"({{"Positions":{}}})", ToJson(_backend.Data().Positions))};
        if (auto file = PackageFile(request.Path))
            return {.ContentType = "application/octet-stream", .File = std::move(*file)};
        return Sent(ErrorReply(PlayFabErrorCode::CallNotFound, "There is no such file"));
    }

    std::optional<std::filesystem::path> PackageFile(std::string_view path) const {
        if (!path.starts_with(ContentPath))
            return std::nullopt;
        path.remove_prefix(ContentPath.size());
        std::error_code unknown;
        // With the error code, a lookup that fails counts as no file instead of throwing.
        if (!IsSafeRelativePath(path) || !is_regular_file(_content / PackagesFolder / path, unknown))
            return std::nullopt;
        // For example, "/content/a/b" gives "server/a/b" inside the content folder.
        return _content / PackagesFolder / path;
    }

    std::string _host;
    std::filesystem::path _content;
    // Bound before the database is opened, so that a port in use leaves no new file behind.
    HttpLoop _http;
    Backend _backend;
};

Server::Server(const ServerOptions& options) : _listener(std::make_unique<Listener>(options)) {}

// Defaulted here because unique_ptr needs the complete Listener to delete it.
Server::~Server() = default;

int Server::Port() const {
    return _listener->Port();
}

std::string Server::Url() const {
    return _listener->Url();
}

} // namespace backline::server
