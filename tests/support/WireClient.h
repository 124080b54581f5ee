/*
 * Turns typed backend calls into HTTP posts and the replies back into typed results. Login comes
 * first, since it stores the ticket that the later posts carry. Post does the transport for the
 * rest: Call throws on a failed reply, while Try hands back its error code. Function and Balance
 * are built on Call and so throw as well.
 */
#pragma once

#include "core/settings/Const.h"
#include "model/client/FunctionEnvelope.h"
#include "platform/sdk/backend/BackendClient.h"
#include "platform/sdk/backend/BackendReply.h"

#include <httplib.h>

namespace backline {

/// A player who speaks to a server directly, from any thread, and waits for each answer.
struct WireClient {
    std::string Url;
    std::string Ticket;

    /// The code is 0 when no answer came.
    BackendReply Post(std::string_view path, const std::string& body, const std::string& requestId = {}) const {
        // A client for each post keeps no connection between calls, so const calls from several
        // threads share nothing but the two strings.
        httplib::Client http(Url);
        http.set_tcp_nodelay(true);
        http.set_read_timeout(60);
        const httplib::Headers headers{{"X-Authorization", Ticket}, {"X-Request-Id", requestId}};
        const auto response = http.Post(std::string(path), headers, body, "application/json");
        // A body that cannot be parsed ends like a missing answer, as a default reply.
        return TryFromJson<BackendReply>(response ? response->body : "").value_or(BackendReply{});
    }

    /// Throws unless the call succeeds.
    template <class Request, class Result>
    Result Call(BackendCall<Request, Result> call, const std::type_identity_t<Request>& request = {},
                const std::string& requestId = {}) const {
        // Request is deduced from the call alone, so the argument can be a braced list.
        const BackendReply reply = Post(call.Path, ToJson(request), requestId);
        if (reply.Code != 200)
            Throw(ExceptionType::Network, "{} answered {}", call.Path, ToJson(reply));
        return FromJson<Result>(reply.Data.Text);
    }

    // Gives the error code of a refused call, ConnectionError when no answer came, and the value 0
    // when the reply names no error.
    template <class Request, class Result>
    PlayFabErrorCode Try(BackendCall<Request, Result> call, const std::type_identity_t<Request>& request = {}) const {
        const BackendReply reply = Post(call.Path, ToJson(request));
        return reply.Code == 0 ? PlayFabErrorCode::ConnectionError : PlayFabErrorCode{reply.ErrorCode.value_or(0)};
    }

    /// Makes the account when there is none, and brings along all that the server will tell of it.
    LoginResult Login(const std::string& device, const std::string& title = Const::TitleID_DevServer) {
        const LoginRequest request{title, true, {true, true, true, true, true, true}};
        LoginResult result = Call(PlayFabClientAPI::LoginWithAndroidDeviceID, {request, device});
        // Writes the ticket that Post reads, so no other thread may be posting through this object
        // during a login.
        Ticket = result.SessionTicket;
        return result;
    }

    ServerResult Function(const std::string& name, const std::string& input = {},
                          const std::string& requestId = {}) const {
        // The input is JSON text and goes in unquoted: "5" gives {"d":5}, and an empty input gives
        // {"d":null}.
        const ExecuteFunctionRequest request{name, fmt::format(R"({{"d":{}}})", input.empty() ? "null" : input)};
        return FromJson<ServerResult>(
            Call(PlayFabCloudScriptAPI::ExecuteFunction, request, requestId).FunctionResult.Text);
    }

    int Balance(const std::string& code) const {
        // A currency that the inventory does not list throws instead of counting as zero.
        return Call(PlayFabClientAPI::GetUserInventory).VirtualCurrency.at(code);
    }
};

} // namespace backline
