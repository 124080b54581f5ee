/*
 * Builds the JSON answers that turn a request down, through one function, so that the code and
 * status inside the body agree with the HTTP status.
 */
#include "server/http/Refusals.h"

#include "server/Backend.h"

#include <boost/beast/http/status.hpp>

namespace backline::server {

HttpAnswer Refusal(PlayFabErrorCode code, int status, const std::string& message) {
    namespace http = boost::beast::http;
    BackendReply reply = ErrorReply(code, message);
    reply.Code = status;
    reply.Status = std::string(http::obsolete_reason(static_cast<http::status>(status)));
    // The reason phrase loses its spaces: "Service Unavailable" becomes "ServiceUnavailable".
    std::erase(reply.Status, ' ');
    return {.Status = status, .ContentType = JsonType, .Body = ToJson(reply)};
}

HttpAnswer Busy() {
    return Refusal(PlayFabErrorCode::ServiceUnavailable, 503,
                   "The server has as many connections as it can take; try again in a moment");
}

} // namespace backline::server
