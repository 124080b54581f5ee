#pragma once

#include "platform/sdk/backend/BackendReply.h"
#include "server/calls/Call.h"

#include <mutex>

namespace backline::server {

struct PostedCall {
    std::string Path;
    std::string Body;
    std::string Ticket;
    std::string RequestId;
    /// Where this client finds the content packages.
    std::string ContentUrl;
};

BackendReply ErrorReply(PlayFabErrorCode code, const std::string& message);

/// Answers calls from any thread. They take turns, each in one transaction that is on the disk before it is answered.
class Backend {
public:
    Backend(GameData data, const std::filesystem::path& databaseFile);

    const GameData& Data() const { return _data; }
    /// Never throws: a call that is refused or fails changes nothing, and its reply says so.
    BackendReply Answer(const PostedCall& posted);

private:
    BackendReply AnswerInTransaction(const Routes::Route& route, const PostedCall& posted);
    BackendReply Handle(const Routes::Route& route, const PostedCall& posted, Player caller);

    const GameData _data;
    Routes _routes;

    std::mutex _turn;
    TitleData _titleData{_data};
    Storage _storage;
    /// Seeded by the thread that starts the server, so that a stepped run draws the same prizes every time.
    Random _random{Random::Shared()()};
};

} // namespace backline::server
