#include "server/Backend.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace backline::server {

namespace {

constexpr Logger Log{"Server"};
/// A body whose reading is charged, and leaves enough free memory to be worth giving back. The workers read no more
/// than 32 smaller ones at once, which cost 40 MB together at most, so that a player's call is never the one that
/// large bodies turn away.
constexpr std::size_t LargeBody = 64 * 1024;
/// What the large bodies that are being read, and their calls until answered, may cost together.
constexpr std::size_t ReadingBudgetBytes = 64 * 1024 * 1024;

/// The most that reading a body can cost: its text, held by the parsed document and again by the request with slack,
/// and each of its values, of which there are no more than the bound allows nor than one for every two bytes.
std::size_t ReadingCost(std::size_t size) {
    constexpr std::size_t TextCopies = 3;
    constexpr std::size_t PerValue = 128;
    return TextCopies * size + std::min<std::size_t>(size / 2 + 1, SentBounds.Values) * PerValue;
}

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
    case PlayFabErrorCode::ServiceUnavailable:
        return {503, "ServiceUnavailable"};
    case PlayFabErrorCode::DiskFull:
        return {507, "InsufficientStorage"};
    default:
        return {400, "BadRequest"};
    }
}

BackendReply Failed(const std::string& what, const std::exception& failure) {
    Log.Error(what + " failed", failure);
    if (Exception::From(failure).Type() == ExceptionType::DiskFull)
        return ErrorReply(PlayFabErrorCode::DiskFull, "The server has no room left on its disk");
    return ErrorReply(PlayFabErrorCode::UnknownError, "The server could not complete the call");
}

} // namespace

Routes AllRoutes() {
    Routes routes;
    AddAccountCalls(routes);
    AddDataCalls(routes);
    AddShopCalls(routes);
    AddLeaderboardCalls(routes);
    AddFunctionCalls(routes);
    return routes;
}

BackendReply ErrorReply(PlayFabErrorCode code, const std::string& message) {
    const auto [httpCode, status] = HttpStatusOf(code);
    return {httpCode, status, {}, std::string(EnumName(code)), static_cast<int>(code), message};
}

Backend::Backend(GameData data, const std::filesystem::path& databaseFile)
    : _data(std::move(data)), _storage(databaseFile), _reading(ReadingBudgetBytes) {
    _thread = std::jthread(std::bind_front(&Backend::Serve, this));
}

BackendReply Backend::Answer(PostedCall posted) {
    const bool isLarge = posted.Body.size() >= LargeBody;
    Charge reading(_reading);
    if (isLarge && !reading.HoldBody(ReadingCost(posted.Body.size())))
        return ErrorReply(PlayFabErrorCode::ServiceUnavailable,
                          "The server is reading as many bodies as it can; try again in a moment");
    const Routes::Route* route = _routes.Find(posted.Path);
    WaitingCall waiting{std::move(posted), route};
    // Read here and not in line, where a large body would hold up every call behind it.
    if (waiting.Route)
        waiting.Prepared = waiting.Route->Prepare(waiting.Posted.Body);
    if (isLarge)
        _trimmer.Read();
    waiting.Posted.Body = {};
    auto reply = waiting.Reply.get_future();
    std::unique_lock lock(_waitingMutex);
    _waiting.push_back(std::move(waiting));
    lock.unlock();
    _arrived.notify_one();
    return reply.get();
}

void Backend::Serve(std::stop_token stop) {
    std::unique_lock lock(_waitingMutex);
    while (_arrived.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        auto calls = std::exchange(_waiting, {});
        lock.unlock();

        auto replies = AnswerKeepingWhatWasPaidFor(calls);
        for (std::size_t i = 0; i < calls.size(); ++i)
            calls[i].Reply.set_value(std::move(replies[i]));
        lock.lock();
    }
}

std::vector<BackendReply> Backend::AnswerKeepingWhatWasPaidFor(const std::vector<WaitingCall>& calls) {
    std::vector<BackendReply> replies;
    try {
        // Nothing of a batch is kept when one of its calls finds no room, so it is answered again whole.
        _storage.Reserve().Keep([&] {
            try {
                replies = AnswerTogether(calls);
            } catch (const std::exception& failure) {
                if (Exception::From(failure).Type() == ExceptionType::DiskFull && _storage.IsPaidFor())
                    throw;
                replies.assign(calls.size(), Failed("Saving", failure));
            }
        });
    } catch (const std::exception& failure) {
        replies.assign(calls.size(), Failed("Saving", failure));
    }
    return replies;
}

std::vector<BackendReply> Backend::AnswerTogether(const std::vector<WaitingCall>& calls) {
    std::vector<BackendReply> replies;
    auto all = _storage.Begin();
    for (const WaitingCall& call : calls) {
        try {
            auto one = _storage.Begin();
            BackendReply reply = Admit(call);
            one.Commit();
            replies.push_back(std::move(reply));
        } catch (const std::exception& failure) {
            // What was paid for and found no room is answered again with the rest, once the reserve is given up.
            if (!all.IsOpen() || (Exception::From(failure).Type() == ExceptionType::DiskFull && _storage.IsPaidFor()))
                throw;
            replies.push_back(Failed(call.Posted.Path, failure));
        }
    }
    all.Commit();
    return replies;
}

BackendReply Backend::Admit(const WaitingCall& waiting) {
    const PostedCall& posted = waiting.Posted;
    if (!waiting.Route)
        return ErrorReply(PlayFabErrorCode::CallNotFound, "There is no such call");
    // A login is never answered from memory, since that would mean keeping its ticket. Repeating one is harmless.
    if (!waiting.Route->NeedsTicket)
        return Handle(waiting, {});

    const auto playerId = _storage.HolderOfTicket(posted.Ticket);
    if (!playerId)
        return ErrorReply(PlayFabErrorCode::NotAuthenticated, "The call needs the ticket of a login");
    if (posted.RequestId.empty())
        return Handle(waiting, _storage.LoadPlayer(*playerId));

    if (const auto first = _storage.FindAnswer(*playerId, posted.RequestId))
        return FromJson<BackendReply>(*first);
    auto reply = Handle(waiting, _storage.LoadPlayer(*playerId));
    _storage.RememberAnswer(*playerId, posted.RequestId, ToJson(reply));
    return reply;
}

BackendReply Backend::Handle(const WaitingCall& waiting, Player caller) {
    const auto now = DateTime::FromUnixSeconds(Clock::UtcNow().UnixSeconds());
    Call call{_data, _titleData, _storage, _random, now, waiting.Posted.ContentUrl, std::move(caller)};
    try {
        auto changes = _storage.Begin();
        BackendReply reply{200, "OK", {waiting.Prepared(call)}};
        _storage.SavePlayer(call.Caller);
        changes.Commit();
        return reply;
    } catch (const CallRefusal& refusal) {
        return ErrorReply(refusal.Code, refusal.what());
    }
}

} // namespace backline::server
