/*
 * Writes and reads the addresses of the server, finds a request's headers, and passes each call on
 * the loop to the State that does the work, so that Asio's types stay out of the public header.
 */
#include "server/http/HttpLoop.h"

#include "platform/base/Strings.h"
#include "server/http/Loop.h"

#include <boost/beast/core/string.hpp>
#include <fmt/format.h>

namespace backline::server {

std::string HttpRequest::Header(std::string_view name) const {
    // Names match in any case, and the first of several headers with the same name wins.
    const auto found =
        std::ranges::find_if(Headers, [&](const auto& header) { return boost::beast::iequals(header.first, name); });
    return found == Headers.end() ? std::string() : found->second;
}

std::string UrlOf(const std::string& host, int port) {
    return host.find(':') == std::string::npos ? fmt::format("http://{}:{}", host, port)
                                               : fmt::format("http://[{}]:{}", host, port);
}

std::optional<HostPort> ReadHostPort(std::string_view address) {
    // The last colon splits off the port, so a bare "::1:8470" gives "::1" and 8470.
    const auto colon = address.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    const auto port = ParseNumber<std::uint16_t>(address.substr(colon + 1));
    // A bracket still here was not part of an enclosing pair, as in "[::1:80".
    if (host.empty() || host.find_first_of("[]") != std::string_view::npos || !port)
        return std::nullopt;
    return HostPort{std::string(host), *port};
}

HttpLoop::HttpLoop(const std::string& host, int port, HttpLimits limits)
    : _state(std::make_unique<State>(host, port, limits)) {}

// Defaulted here because unique_ptr cannot delete State where it is still incomplete, as in the
// header.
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
