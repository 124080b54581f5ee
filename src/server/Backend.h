#pragma once

#include "platform/sdk/backend/BackendReply.h"
#include "server/HeapTrimmer.h"
#include "server/calls/Call.h"
#include "server/http/Budget.h"

#include <condition_variable>
#include <future>
#include <thread>

namespace backline::server {

struct PostedCall {
    std::string Path;
    /// Read before the call waits in line, and not kept.
    std::string_view Body;
    std::string Ticket;
    std::string RequestId;
    /// Where this client finds the content packages.
    std::string ContentUrl;
};

BackendReply ErrorReply(PlayFabErrorCode code, const std::string& message);

/// Answers calls from any thread, one after another on a thread of its own, once the caller's thread has read them.
/// Each is all or nothing, and is on the disk before it is answered. Those that arrive together share one wait for the
/// disk, so a slow one does not add up.
class Backend {
public:
    Backend(GameData data, const std::filesystem::path& databaseFile);

    const GameData& Data() const { return _data; }
    /// A call that is refused or fails changes nothing, and its reply says so.
    BackendReply Answer(PostedCall posted);

private:
    struct WaitingCall {
        PostedCall Posted;
        /// Null for a path that is no call.
        const Routes::Route* Route = nullptr;
        Routes::Prepared Prepared;
        std::promise<BackendReply> Reply;
    };

    void Serve(std::stop_token stop);
    /// A batch that holds what was paid for and finds no room is answered again with the disk's reserve.
    std::vector<BackendReply> AnswerKeepingWhatWasPaidFor(const std::vector<WaitingCall>& calls);
    std::vector<BackendReply> AnswerTogether(const std::vector<WaitingCall>& calls);
    BackendReply Admit(const WaitingCall& waiting);
    BackendReply Handle(const WaitingCall& waiting, Player caller);

    const GameData _data;
    const Routes _routes = AllRoutes();
    TitleData _titleData{_data};
    Storage _storage;
    /// Seeded by the thread that starts the server, so that a stepped run draws the same prizes every time.
    Random _random{Random::Shared()()};

    /// Pays for what the bodies cost once read, which is many times their size.
    Budget _reading;
    HeapTrimmer _trimmer;
    std::mutex _waitingMutex;
    std::condition_variable_any _arrived;
    std::vector<WaitingCall> _waiting;
    std::jthread _thread;
};

} // namespace backline::server
