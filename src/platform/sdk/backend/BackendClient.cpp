/*
 * Posts a call's JSON to the backend and turns the answer into either a delivered result or a
 * PlayFabError. The address, timeout and session ticket are read from the connection when the call
 * is made, so a later login doesn't affect a request already sent.
 */
#include "platform/sdk/backend/BackendClient.h"

#include "platform/base/Global.h"
#include "platform/net/Http.h"
#include "platform/sdk/backend/BackendReply.h"

namespace backline {

namespace {

// The order decides. Status 0 means that no answer came; next the backend's own error code counts.
// A 503 with an unreadable body becomes ServiceUnavailable, and a 200 whose data doesn't parse
// ends as JsonParseError.
PlayFabError ErrorOf(const HttpResponse& response, const std::optional<BackendReply>& reply) {
    if (response.Status == 0)
        return {0, PlayFabErrorCode::ConnectionError, response.Error, {}, response.WasNotSent};
    if (reply && reply->ErrorCode && !response.Succeeded())
        return {response.Status, PlayFabErrorCode{*reply->ErrorCode}, reply->ErrorMessage.value_or("")};
    // Something between here and the backend has answered in its place.
    if (response.Status >= 500)
        return {response.Status, PlayFabErrorCode::ServiceUnavailable, response.Error};
    return {response.Status, PlayFabErrorCode::JsonParseError, "The server's answer cannot be read"};
}

} // namespace

BackendConnection& BackendConnection::Current() {
    return RunGlobal<BackendConnection>();
}

void detail::PostToBackend(std::string_view path, std::string body, const std::string& requestId, ResultReader read,
                           BackendErrorCallback onError) {
    const BackendConnection& connection = BackendConnection::Current();
    HttpRequest request{.Url = connection.Url, .Body = std::move(body)};
    if (request.Url.ends_with('/'))
        request.Url.pop_back();
    request.Url += path;
    request.Timeout = std::chrono::milliseconds(connection.RequestTimeout) + connection.ExtraPatience;
    if (!connection.SessionTicket.empty())
        request.Headers.emplace_back("X-Authorization", connection.SessionTicket);
    if (!requestId.empty())
        request.Headers.emplace_back("X-Request-Id", requestId);

    // Keeps the path as a view, so its text must outlive the request, as the literals in the call
    // constants do.
    auto answer = [path, read = std::move(read), onError = std::move(onError)](const HttpResponse& response) {
        const auto reply = TryFromJson<BackendReply>(response.Body);
        // A null step means that the data isn't the call's result, so even a successful status
        // then goes to onError.
        if (const auto deliver = response.Succeeded() && reply ? read(reply->Data.Text) : nullptr) {
            deliver();
        } else if (onError) {
            PlayFabError error = ErrorOf(response, reply);
            error.ApiEndpoint = path;
            onError(error);
        }
    };
    Http::Send(std::move(request), std::move(answer)).Detach();
}

} // namespace backline
