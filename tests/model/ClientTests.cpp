/*
 * Runs the client's commands against a scripted backend, with a fresh Client fixture for each
 * test. A test scripts the answers for a path, starts a command and steps until it finishes. It
 * then compares the reported text with the hooks the command noted, the calls the backend recorded
 * and the errors published. When a script runs out, its last answer is given again, so a single
 * lost answer stands for a backend that stays down. Recorded calls pile up through a test, so some
 * loops count from where the case before ended.
 */
#include "model/client/AppFunctionCmd.h"
#include "model/client/CloudScriptCmd.h"
#include "model/contracts/IStaticDataLoader.h"
#include "model/contracts/Messages.h"
#include "model/data/StaticData.h"
#include "model/leaderboards/GetLeaderBoardPositionsCmd.h"
#include "model/loading/StartUpCmds.h"
#include "model/loading/StaticDataCmds.h"
#include "model/loading/TitleDataCmds.h"
#include "model/services/ServerService.h"
#include "model/user/AppModel.h"
#include "model/user/TreeCounter.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/sdk/Device.h"
#include "support/LogCapture.h"
#include "support/Reports.h"
#include "support/ScriptedBackend.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using namespace testing;

constexpr auto FunctionPath = PlayFabCloudScriptAPI::ExecuteFunction.Path;
constexpr auto TitleDataPath = PlayFabClientAPI::GetTitleData.Path;

// Keeps the document as JSON text rather than as an object, so that a test can plant text that
// Load cannot read. A negative Revision means that nothing is cached, whatever Text holds.
struct MemoryCache : IStaticDataLoader {
    bool StaticDataExists() const override { return Revision >= 0; }
    void Save(const StaticData& data, int revision) override {
        std::tie(Text, Revision) = std::pair(ToJson(data), revision);
    }
    StaticData Load() const override { return FromJson<StaticData>(Text); }
    // Text is left behind, as Revision alone decides whether data exists.
    void Clear() override { Revision = -1; }
    int CurrentRevision() const override { return Revision; }

    std::string Text;
    int Revision = -1;
};

/// A function that notes its hooks.
struct CountCmd : AppFunctionCmd<EmptyInput, int> {
    // Stop lets a test end the command from Starting, before it reaches the backend.
    explicit CountCmd(CommandProgress progress = CommandProgress::Proceed) : Progress(progress) { Init("Count"); }

    CommandProgress Starting() override { return Progress; }
    void OnSuccess(const int& count) override {
        // Thrown before the hook is noted, so a count of -1 leaves Hooks empty and shows what a
        // failing hook does to the command.
        if (count < 0)
            throw Exception("bad hook");
        Hooks += fmt::format("success({})", count);
    }
    void OnError(int code, const std::optional<int>& count) override {
        Hooks += fmt::format("error({}, {})", code, count.value_or(0));
    }
    void UndoTransaction() override { Hooks += "undo"; }

    CommandProgress Progress;
    std::string Hooks;
};

/// An edit made ahead of the backend, which notes its hooks.
struct EditCmd : GameCmd<EmptyInput> {
    EditCmd() { Init("Edit"); }

    void PreEdit() override { Hooks += "edit "; }
    void Undo() override { Hooks += "undo "; }
    void UndoTransaction() override { Hooks += "abandon"; }

    std::string Hooks;
};

struct ScriptCmd : CloudScriptCmd<std::vector<int>, int> {
    ScriptCmd() { Init("Sum", {3, 4}); }
};

struct Client : Test {
    Client() {
        AppModel::Initialize();
        // The container does not own the cache, so the fixture must keep it alive. It is
        // registered before the services are initialized.
        ServiceContainer::Instance().RegisterUnowned<IStaticDataLoader>(Cache);
        Services::Initialize(ServiceContainer::Instance(), {RegisterAs<IServerService, ServerService>()});
        Listening += MessageBroker::Receive<ErrorReceived>().Subscribe(
            [this](const ErrorReceived& error) { Popups.push_back(error.Exception.Message()); });
    }

    // Wraps what the function itself returned in the envelope of the call: Reply("null") is a
    // successful call whose FunctionResult is null.
    static ScriptedBackend::Answer Reply(const std::string& json) {
        return ScriptedBackend::Data(R"({"FunctionResult":)" + json + "}");
    }

    // The answer holds just this key, whichever key a command asks for.
    void ScriptTitleData(const std::string& key, const std::string& value) {
        Backend.Script(TitleDataPath, {ScriptedBackend::Data(ToJson(GetTitleDataResult{{{key, value}}}))});
    }

    LogCapture Logs;
    ScriptedBackend Backend;
    MemoryCache Cache;
    std::vector<std::string> Popups;
    // Declared last and so destroyed first, while the Popups its callback writes to still exist.
    Lifetime Listening;
};

TEST_F(Client, EveryReplyToAFunctionEndsItsCommand) {
    // The call itself succeeds in each case, and "cd" in the reply decides the rest. "res" is JSON
    // inside a string, so "7" is read as 7. A code other than 200 reaches OnError together with
    // the result, if there is one. A 200 whose result is absent or unreadable fails without
    // running either hook.
    const struct {
        ScriptedBackend::Answer Answer;
        Matcher<std::string> Reports;
        std::string Hooks;
    } cases[] = {
        {Reply(R"({"cd":200,"res":"7"})"), Eq(Succeeded), "success(7)"},
        {Reply(R"({"cd":1016,"res":"3"})"), Eq(FailedWith("1016")), "error(1016, 3)"},
        {Reply(R"({"cd":1100})"), Eq(FailedWith("1100")), "error(1100, 0)"},
        {Reply(R"({"cd":200,"res":"-1"})"), Eq(FailedWith("bad hook")), ""},
        {Reply(R"({"cd":200})"), MatchesRegex("starting error.* finishing"), ""},
        {Reply(R"({"cd":200,"res":"{"})"), MatchesRegex("starting error.* finishing"), ""},
        {Reply("null"), MatchesRegex("starting error.* finishing"), ""},
        {ScriptedBackend::Data(R"({"FunctionResultTooLarge":true})"), EndsWith("FunctionResultTooLarge) finishing"),
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Answer.Body);
        Backend.Script(FunctionPath, {test.Answer});
        const auto command = MakeCmd<CountCmd>();
        EXPECT_THAT(Reports(command).WhenFinished(), test.Reports);
        EXPECT_EQ(command->Hooks, test.Hooks);
    }
    // A command stopped in Starting reports success. It makes no call, which the count below
    // confirms: one call per case and none for this.
    EXPECT_EQ(ReportsOf<CountCmd>(CommandProgress::Stop), Succeeded);

    const auto calls = Backend.CallsTo(FunctionPath);
    ASSERT_THAT(calls, SizeIs(std::size(cases)));
    EXPECT_EQ(FromJson<ExecuteFunctionRequest>(calls[0].Body).FunctionParameter, R"({"cv":"1.0","d":{}})");
    // Separate commands carry different request ids; a retry of one command keeps its id, as the
    // next test shows.
    EXPECT_NE(calls[0].RequestId, calls[1].RequestId);
    // Codes returned by the function are left to the command's own callbacks and are not published
    // as ErrorReceived.
    EXPECT_THAT(Popups, IsEmpty());
}

TEST_F(Client, AFailedFunctionIsRetriedOnceAndALostAnswerAskedForAsTheSameRequest) {
    const auto lost = ScriptedBackend::Error(503, PlayFabErrorCode::ServiceUnavailable);
    // A 500 is an answer and is tried once more after a second. A 503 leaves open whether the
    // function ran, so it is asked again four times, after 1, 1, 2 and 4 seconds, which makes five
    // calls.
    const struct {
        std::string Name;
        std::deque<ScriptedBackend::Answer> Answers;
        /// Between one call and the next.
        std::vector<double> Waits;
        std::vector<std::string> Popups;
    } cases[] = {
        {"an answer that fails", {ScriptedBackend::Error(500, PlayFabErrorCode::UnkownError)}, {1}, {"500: No."}},
        {"answers that are lost", {lost}, {1, 1, 2, 4}, {"503: No."}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto callsBefore = Backend.CallsTo(FunctionPath).size();
        const auto eventsBefore = Backend.CallsTo(PlayFabEventsAPI::WriteTelemetryEvents.Path).size();
        Backend.Script(FunctionPath, test.Answers);
        const auto command = MakeCmd<CountCmd>();
        EXPECT_THAT(Reports(command).WhenFinished(), StartsWith("starting error(Function: Count, Data: "));
        StepFrames();

        auto calls = Backend.CallsTo(FunctionPath);
        // Drops the calls of the cases before, so that calls[0] is this command's first attempt.
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(callsBefore));
        ASSERT_THAT(calls, SizeIs(test.Waits.size() + 1));
        for (std::size_t i = 1; i < calls.size(); ++i) {
            // The same id on each attempt lets the backend recognise a repeat of a request it may
            // already have carried out.
            EXPECT_EQ(calls[i].RequestId, calls[0].RequestId);
            EXPECT_NEAR(TotalSeconds(calls[i].Time - calls[i - 1].Time), test.Waits[i - 1], 0.1);
        }
        EXPECT_THAT(calls[0].RequestId, Not(IsEmpty()));
        // One undo for the whole command, not one for each failed attempt.
        EXPECT_EQ(command->Hooks, "undo");
        EXPECT_EQ(Popups, test.Popups);
        const auto events = Backend.CallsTo(PlayFabEventsAPI::WriteTelemetryEvents.Path);
        // Each failed attempt writes its own telemetry event, the retried ones included, while the
        // player sees a single popup.
        EXPECT_EQ(events.size() - eventsBefore, calls.size());
        EXPECT_THAT(events, Each(Field(&ScriptedBackend::Call::Body, HasSubstr("onFunctionFail"))));
        Popups.clear();
    }
}

// InvalidParams would fail the same way again, so there is one call and no retry. Muting silences
// the popup alone: the error is still reported and the undo hook still runs.
TEST_F(Client, ABadRequestIsFinalAndAMutedOneShowsNothing) {
    Backend.Script(FunctionPath, {ScriptedBackend::Error(400, PlayFabErrorCode::InvalidParams)});
    const auto command = MakeCmd<CountCmd>();
    command->MuteErrors();
    EXPECT_THAT(Reports(command).WhenFinished(), HasSubstr("error("));
    EXPECT_THAT(Backend.CallsTo(FunctionPath), SizeIs(1));
    EXPECT_EQ(command->Hooks, "undo");
    EXPECT_THAT(Popups, IsEmpty());
}

TEST_F(Client, FunctionsRunOneAtATimeAndAPileBlocksTheInterface) {
    Backend.Script(FunctionPath, {Reply(R"({"cd":200,"res":"1"})")});
    std::string story;
    // Subscribed before the commands are executed, so that the overlay changes caused by queuing
    // them are heard too.
    Listening += MessageBroker::Receive<OverlayStatusChanged>().Subscribe(
        [&](const OverlayStatusChanged& overlay) { story += overlay.Status == OverlayStatus::Visible ? "#" : "."; });
    for (int i = 0; i < 4; ++i)
        MakeCmd<CountCmd>()->IfStarting([&] { story += "("; }).IfOk([&] { story += ")"; }).Execute();

    StepSeconds(1);
    // The four marks before the first bracket come before any function has started: two leave the
    // interface free, then two block it. Each bracket closes before the next opens, so no two
    // functions overlap. The overlay goes once the pile has shrunk, and the story ends with it
    // hidden.
    EXPECT_EQ(story, "..##()#()#().().");
}

TEST_F(Client, ClientCallsRetryByTheirErrorCode) {
    using enum PlayFabErrorCode;
    // There are at most three tries, and the latest error sets the next wait. ConcurrentEditError
    // waits 5 seconds, then UnknownError waits 1, and the third failure is final. AccountBanned
    // ends the second row after one wait, and NotAuthenticated is not retried at all.
    const struct {
        std::vector<PlayFabErrorCode> Errors;
        std::vector<int> Waits;
    } cases[] = {
        {{ServiceUnavailable}, {5, 5}},
        {{UnkownError}, {1, 1}},
        {{ConcurrentEditError, UnknownError}, {5, 1}},
        {{APIClientRequestRateLimitExceeded, AccountBanned}, {5}},
        {{NotAuthenticated}, {}},
    };
    for (const auto& test : cases) {
        const std::size_t first = Backend.CallsTo(TitleDataPath).size();
        std::deque<ScriptedBackend::Answer> answers;
        for (const PlayFabErrorCode code : test.Errors)
            answers.push_back(ScriptedBackend::Error(400, code));
        Backend.Script(TitleDataPath, answers);

        EXPECT_EQ(ReportsOf<LoadTitleDataKeyCmd>("Key"), FailedWith(FormatValue(test.Errors.back())));
        const auto calls = Backend.CallsTo(TitleDataPath);
        std::vector<int> waits;
        // Starts one past this case's first call, as a wait needs two calls. Rounding to whole
        // seconds absorbs the length of a frame.
        for (std::size_t i = first + 1; i < calls.size(); ++i)
            waits.push_back(static_cast<int>(std::lround(TotalSeconds(calls[i].Time - calls[i - 1].Time))));
        EXPECT_EQ(waits, test.Waits) << EnumName(test.Errors.front());
    }
}

// The same bad values fail the plain record command but not LoadTreeCountCmd, which is part of
// starting up and reports success even when it could not read the count.
TEST_F(Client, TitleDataThatIsNoRecordIsAnErrorButCannotStopTheStart) {
    for (const char* value : {"", "null", "{", R"({"TreeCount":"many"})"}) {
        ScriptTitleData("MarketingTreeCount", value);
        EXPECT_EQ(ReportsOf<LoadTitleDataRecordCmd<int>>("MarketingTreeCount"),
                  FailedWith("getTitleDataRequest unable to parse to convert to type T from Json"));
        EXPECT_EQ(ReportsOf<LoadTreeCountCmd>(), Succeeded);
    }
    // The backend still answers with MarketingTreeCount, so the call succeeds and it is the lookup
    // of the key that fails.
    EXPECT_EQ(ReportsOf<LoadTitleDataKeyCmd>("Other"),
              FailedWith("getTitleDataRequest doesn't contain the key 'Other'"));

    ScriptTitleData("MarketingTreeCount", R"({"TreeCount":12})");
    EXPECT_EQ(ReportsOf<LoadTreeCountCmd>(), Succeeded);
    EXPECT_EQ(AppModel::ReadUser().TreeCounter().TreeCount, 12);
}

TEST_F(Client, OnlyAUsableDocumentIsCachedAndAnUnusableCacheIsReplaced) {
    // Two performers share id 1. The document is checked before it is saved, so the failed load
    // leaves the cache empty.
    ScriptTitleData("StaticData_12", R"({"ps":[{"id":1},{"id":1}]})");
    EXPECT_THAT(ReportsOf<LoadOverrideStaticDataCmd>(12), MatchesRegex("starting error.* finishing"));
    EXPECT_FALSE(Cache.StaticDataExists());

    ScriptTitleData("StaticData_12", R"({"ps":[{"id":1}]})");
    // The cached revision matches the one asked for, so the cache is tried first. Its text cannot
    // be read, and the command falls back to the backend and overwrites it.
    Cache.Revision = 12;
    Cache.Text = "{ torn";
    EXPECT_EQ(ReportsOf<LoadOverrideStaticDataCmd>(12), Succeeded);
    EXPECT_EQ(ReportsOf<LoadOverrideStaticDataCmd>(12), Succeeded);
    EXPECT_TRUE(StaticData::Instance().PerformersById.contains(1));
    // One call for the refused document and one to replace the torn cache. The third load was
    // served from the cache.
    EXPECT_THAT(Backend.CallsTo(TitleDataPath), SizeIs(2));

    // Another revision than the cached one is fetched anew and takes its place. A document without
    // any entries is usable.
    ScriptTitleData("StaticData_13", "{}");
    EXPECT_EQ(ReportsOf<LoadOverrideStaticDataCmd>(13), Succeeded);
    EXPECT_EQ(Cache.Revision, 13);
}

TEST_F(Client, APlainCallNeedsAGoodStatusAndReadableJson) {
    const std::string positions = R"({"Positions":[{"Position":1,"Name":"Ama","Points":9}]})";
    // Each run takes one answer, which also shows that this command does not retry. The first body
    // is good but its status is not; the second is the reverse.
    Backend.Script(PositionsPath, {{500, positions}, {200, "<html>"}, {200, positions}});
    EXPECT_THAT(ReportsOf<GetLeaderBoardPositionsCmd>(), MatchesRegex("starting error.* finishing"));
    EXPECT_THAT(ReportsOf<GetLeaderBoardPositionsCmd>(), MatchesRegex("starting error.* finishing"));
    EXPECT_EQ(ReportsOf<GetLeaderBoardPositionsCmd>(), Succeeded);
    EXPECT_EQ(AppModel::ReadUser().LeaderBoard().Positions.at(0).Name, "Ama");
}

TEST_F(Client, TheChosenEnvironmentOutlastsARestartAndTheDeviceIdStaysOutOfTheLog) {
    Resolve<IServerService>().SetServerEnvironment("Stage");
    // A new manager shares no memory with the service, so the name must have been stored outside
    // both.
    ServerManager restarted;
    restarted.Initialize();
    EXPECT_EQ(restarted.GetServerEnvName(), "Stage");
    EXPECT_THAT(Logs.Lines, Each(Not(HasSubstr(sdk::Device::UniqueId()))));
}

TEST_F(Client, AnEditIsTakenBackAfterEveryLostAttempt) {
    const auto lost = ScriptedBackend::Error(503, PlayFabErrorCode::ServiceUnavailable);
    // Each attempt makes the edit afresh and each lost one takes it back, so edits never stack up.
    // An answer with code 1100 is not a lost one and brings no undo. After five lost attempts the
    // last undo is followed by UndoTransaction.
    const std::pair<std::deque<ScriptedBackend::Answer>, std::string> cases[] = {
        {{Reply(R"({"cd":200})")}, "edit "},
        {{Reply(R"({"cd":1100})")}, "edit "},
        {{lost, Reply(R"({"cd":200})")}, "edit undo edit "},
        {{lost, lost, lost, Reply(R"({"cd":200})")}, "edit undo edit undo edit undo edit "},
        {{lost}, "edit undo edit undo edit undo edit undo edit undo abandon"},
    };
    for (const auto& [answers, hooks] : cases) {
        Backend.Script(FunctionPath, answers);
        const auto command = MakeCmd<EditCmd>();
        EXPECT_THAT(Reports(command).WhenFinished(), EndsWith(" finishing"));
        EXPECT_EQ(command->Hooks, hooks);
    }
}

TEST_F(Client, ACloudScriptIsTriedThreeTimesAndNeverTroublesThePlayer) {
    constexpr auto path = PlayFabClientAPI::ExecuteCloudScript.Path;
    // InvalidParams is final for an app function, but a cloud script is tried again whatever the
    // error.
    const auto lost = ScriptedBackend::Error(400, PlayFabErrorCode::InvalidParams);
    const struct {
        std::deque<ScriptedBackend::Answer> Answers;
        std::string Reports;
        // Stays empty if the reply cannot be read as an int, though the command still succeeds. In
        // the last case three attempts are used up before the good answer is reached.
        std::optional<int> Result;
    } cases[] = {
        {{lost, lost, Reply("7")}, Succeeded, 7},
        {{Reply(R"({"sum":7})")}, Succeeded, std::nullopt},
        {{lost, lost, lost, Reply("7")}, FailedWith("Function: Sum, Data: [3,4], Error: No."), std::nullopt},
    };
    for (const auto& test : cases) {
        Backend.Script(path, test.Answers);
        const auto command = MakeCmd<ScriptCmd>();
        EXPECT_EQ(Reports(command).WhenFinished(), test.Reports);
        EXPECT_EQ(command->Result, test.Result);
    }
    // The parameter travels as a JSON array here, whereas an app function sends its own as JSON
    // packed into a string.
    EXPECT_THAT(Backend.CallsTo(path).at(0).Body, HasSubstr(R"("FunctionParameter":[3,4])"));
    EXPECT_THAT(Popups, IsEmpty());
}

TEST_F(Client, GlobalSettingsNeedEveryKeyAndOnlyWarnOfAnExtraOne) {
    // Scripts one answer and asks for the given keys, so that the keys asked for and those
    // returned can differ.
    const auto load = [&](std::vector<std::string> keys, StringMap answer) {
        Backend.Script(TitleDataPath, {ScriptedBackend::Data(ToJson(GetTitleDataResult{std::move(answer)}))});
        return ReportsOf<LoadGlobalSettingsCmd>(std::move(keys));
    };
    EXPECT_EQ(load({}, {}), FailedWith("LoadGlobalSettingsCmd has no keys specified to retrieve"));
    EXPECT_EQ(load({"a", "b"}, {{"a", ""}}), FailedWith("didn't get back all the results"));
    EXPECT_EQ(load({"a"}, {{"a", ""}, {"b", ""}}), Succeeded);
    EXPECT_THAT(Logs.Lines, Contains(HasSubstr("requested key count: 1 vs resultData count: 2")));
}

TEST_F(Client, ABurstOfCallsRaisesTheDelayAndTimeLowersItAgain) {
    // The cast throws if the container holds some other implementation.
    auto& service = dynamic_cast<ServerService&>(Resolve<IServerService>());
    int started = 0;
    // The bursts add up: 59 calls leave no delay, 90 give 0.6 seconds and 150 give 1.8, so the
    // last 60 calls added 0.6 for each 30.
    for (const auto& [burst, delay] : {std::pair{59, 0.0f}, {31, 0.6f}, {60, 1.8f}}) {
        for (int i = 0; i < burst; ++i)
            service.Enqueue([&] { ++started; });
        StepFrames();
        EXPECT_FLOAT_EQ(service.GetDynamicDelay(), delay);
    }
    // 59 + 31 + 60: all of them have started by now, so none was dropped.
    EXPECT_EQ(started, 150);
    StepSeconds(30);
    // Thirty seconds without calls take off one step of 0.6.
    EXPECT_FLOAT_EQ(service.GetDynamicDelay(), 1.2f);
}

TEST_F(Client, NoCallIsLostWhenThreadsEnqueueAtOnce) {
    int started = 0;
    const auto enqueue = [&, &service = Resolve<IServerService>()] {
        for (int i = 0; i < 25; ++i)
            service.Enqueue([&] { ++started; });
    };
    { const std::jthread threads[] = {std::jthread(enqueue), std::jthread(enqueue)}; }
    // Both threads were joined at the end of the block above, so all 50 calls are queued before
    // any frame is stepped here. The counter is a plain int and needs the queued work to run on
    // this thread.
    EXPECT_TRUE(StepUntil([&] { return started == 50; }));
}

} // namespace
} // namespace backline
