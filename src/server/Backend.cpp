#include "server/Backend.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace backline::server {

namespace {

constexpr Logger Log{"Server"};

std::pair<int, const char*> HttpStatusOf(PlayFabErrorCode code) {
    switch (code) {
    case PlayFabErrorCode::NotAuthenticated:
        return {401, "Unauthorized"};
    case PlayFabErrorCode::NotAuthorized:
        return {403, "Forbidden"};
    case PlayFabErrorCode::CallNotFound:
        return {404, "NotFound"};
    case PlayFabErrorCode::BodyTooLarge:
        return {413, "PayloadTooLarge"};
    case PlayFabErrorCode::UnknownError:
        return {500, "InternalServerError"};
    default:
        return {400, "BadRequest"};
    }
}

} // namespace

BackendReply ErrorReply(PlayFabErrorCode code, const std::string& message) {
    const auto [httpCode, status] = HttpStatusOf(code);
    return {httpCode, status, {}, std::string(EnumName(code)), static_cast<int>(code), message};
}

Backend::Backend(GameData data, const std::filesystem::path& databaseFile)
    : _data(std::move(data)), _storage(databaseFile) {
    AddAccountCalls(_routes);
    AddDataCalls(_routes);
    AddShopCalls(_routes);
    AddLeaderboardCalls(_routes);
    AddFunctionCalls(_routes);
}

BackendReply Backend::Answer(const PostedCall& posted) {
    const Routes::Route* route = _routes.Find(posted.Path);
    if (!route)
        return ErrorReply(PlayFabErrorCode::CallNotFound, "There is no such call");

    try {
        const std::scoped_lock lock(_turn);
        auto transaction = _storage.Begin();
        auto reply = AnswerInTransaction(*route, posted);
        transaction.Commit();
        return reply;
    } catch (const std::exception& failure) {
        Log.Error(posted.Path + " failed", failure);
        return ErrorReply(PlayFabErrorCode::UnknownError, "The server could not complete the call");
    }
}

BackendReply Backend::AnswerInTransaction(const Routes::Route& route, const PostedCall& posted) {
    // A login is never answered from memory, since that would mean keeping its ticket. Repeating one is harmless.
    if (!route.NeedsTicket)
        return Handle(route, posted, {});

    const auto playerId = _storage.HolderOfTicket(posted.Ticket);
    if (!playerId)
        return ErrorReply(PlayFabErrorCode::NotAuthenticated, "The call needs the ticket of a login");
    if (posted.RequestId.empty())
        return Handle(route, posted, _storage.LoadPlayer(*playerId));

    if (const auto first = _storage.FindAnswer(*playerId, posted.RequestId))
        return FromJson<BackendReply>(*first);
    auto reply = Handle(route, posted, _storage.LoadPlayer(*playerId));
    _storage.RememberAnswer(*playerId, posted.RequestId, ToJson(reply));
    return reply;
}

BackendReply Backend::Handle(const Routes::Route& route, const PostedCall& posted, Player caller) {
    const auto now = DateTime::FromUnixSeconds(Clock::UtcNow().UnixSeconds());
    Call call{_data, _titleData, _storage, _random, now, posted.ContentUrl, std::move(caller)};
    try {
        auto changes = _storage.Begin();
        BackendReply reply{200, "OK", {route.Handle(call, posted.Body)}};
        _storage.SavePlayer(call.Caller);
        changes.Commit();
        return reply;
    } catch (const CallRefusal& refusal) {
        return ErrorReply(refusal.Code, refusal.what());
    }
}

} // namespace backline::server
