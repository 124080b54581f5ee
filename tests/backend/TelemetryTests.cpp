/*
 * Checks the JSON that the telemetry commands send. The fixture runs a command, steps the frames
 * in which queued events go out, and reads the body of the last request that the scripted backend
 * recorded; the event's name and payload then become one string to compare. Version fields are
 * replaced by "..." so that expectations don't change with the static data. Because only the last
 * request is read, an event must be checked before the next is sent.
 */
#include "backend/telemetry/ConcertEvents.h"
#include "backend/telemetry/GraphMatchingEvents.h"
#include "backend/telemetry/NarrativeEvents.h"
#include "backend/telemetry/SessionEvents.h"
#include "backend/telemetry/ShopEvents.h"
#include "backend/telemetry/TelemetryListenerService.h"
#include "core/content/DownloadMessages.h"
#include "model/band/Performer.h"
#include "model/contracts/IStaticDataLoader.h"
#include "platform/reactive/MessageBroker.h"
#include "support/OnlineGame.h"
#include "support/ScriptedBackend.h"

namespace backline {
namespace {

using testing::HasSubstr;

class Telemetry : public OnlineGame {
protected:
    // The backend is created after the base set-up, so the requests made during that are not among
    // its recorded calls.
    void SetUp() override {
        OnlineGame::SetUp();
        _backend.emplace();
    }

    // Events leave some frames after the command, hence the two steps. If nothing was sent, the
    // index wraps round and at() throws, which fails the test.
    std::vector<EventContents> LastRequest() {
        StepFrames(2);
        const auto calls = _backend->CallsTo(PlayFabEventsAPI::WriteTelemetryEvents.Path);
        return FromJson<WriteEventsRequest>(calls.at(calls.size() - 1).Body).Events;
    }

    /// "name payload", with "..." where the versions stand.
    std::string LastEvent() {
        const EventContents event = LastRequest().at(0);
        const auto versions = fmt::format(R"("cv":"1.0.0","sdv":{})", Resolve<IStaticDataLoader>().CurrentRevision());
        return event.Name + " " + ReplaceAll(event.PayloadJSON, versions, "...");
    }

    template <class Cmd, class... Args>
    std::string Sent(Args&&... arguments) {
        RunCmd<Cmd>(std::forward<Args>(arguments)...);
        return LastEvent();
    }

private:
    std::optional<ScriptedBackend> _backend;
};

TEST_F(Telemetry, PayloadsNameTheirEnumerationsAndLeaveOutWhatIsAbsent) {
    const auto ended = [&](std::optional<std::vector<RewardedItem>> rewards) {
        return Sent<SendConcertEndedEventCmd>(4, 900, 0, 2, std::vector<std::string>{}, rewards, 380, 400,
                                              std::map<RhythmGameHitType, int>{{RhythmGameHitType::Great, 3}}, 7);
    };
    // Missing rewards leave out "r" altogether, while the empty list is still written as "ch":[].
    EXPECT_EQ(ended(std::nullopt), R"(ConcertEnd {"ci":4,"te":0,"fs":900,"sc":0,"msc":2,"ch":[],"tpp":400,"rpp":380,)"
                                   R"("hc":{"Great":3},"hic":7,...})");

    // A repeated performer carries the shards given in its place. The concert's event writes only
    // the performer, with "performer_9" cut to 9; the gacha's event keeps the whole id and adds
    // the shards under "dr".
    const auto shards = std::make_shared<RewardedItem>(RewardedItem{ItemType::PerformerShard, "", 2, "shard_generic"});
    const std::vector<RewardedItem> duplicate{{ItemType::Performer, "", 1, "performer_9", shards}};
    EXPECT_THAT(ended(duplicate), HasSubstr(R"("r":[{"i":9,"it":"Performer","a":1}])"));
    EXPECT_THAT(Sent<SendGachaPurchaseSuccessEvent>(duplicate, 1, "t", 2, "g"),
                HasSubstr(R"("rl":[{"rid":"performer_9","amt":1,"dr":{"rid":"shard_generic","amt":2}}])"));

    EXPECT_EQ(Sent<SendNarrativeSegmentStartEventCmd>(1, "t", 0, AppLocations::Hub | AppLocations::WorldMap),
              R"(onNarrativeSegmentStart {"sid":1,"tid":"t","pri":0,...})");
    EXPECT_EQ(Sent<SendSongFilterEventCmd>(std::nullopt), R"(onSongFilter {"f":"",...})");
    EXPECT_EQ(Sent<SendRhythmGameProgressEventCmd>("u", 1, 0.1f, 59.5f, 30.5f),
              R"(onRhythmGameProgress {"uid":"u","ci":1,"cpt":0.1,"mefps":59.5,"mifps":30.5})");
    EXPECT_THAT(Sent<SendRatingOptionResultCmd>(3, 1), HasSubstr(R"("maxPossibleBandPower":400,"rating":3)"));
}

TEST_F(Telemetry, TapsLeaveInOneRequestAHundredToAnEvent) {
    RunCmd<SendOnTapEventCmd>("u", 1, std::vector<TapTelemetryInformation>(250));
    std::vector<std::size_t> sizes;
    for (const EventContents& event : LastRequest()) {
        const auto taps = FromJson<std::map<std::string, RawJson>>(event.PayloadJSON).at("til");
        sizes.push_back(FromJson<std::vector<TapTelemetryInformation>>(taps.Text).size());
    }
    // The sizes come from one request, so 100 + 100 + 50 = 250 shows that the taps were neither
    // split over requests nor dropped.
    EXPECT_THAT(sizes, testing::ElementsAre(100, 100, 50));
}

TEST_F(Telemetry, AnUpgradeSaysHowLongAgoTheLastOneWas) {
    const auto upgrade = [&] {
        return Sent<SendPerformerUpgradeEventCmd>(Performer(1, 51), 5, std::map<int, int>{{1, 2}},
                                                  std::map<int, int>{});
    };
    EXPECT_EQ(upgrade(),
              R"(performerUpgrade {"pi":1,"sa":[{"id":1,"sa":2}],"il":[],"fpl":2,"fxp":51,"ul":5,"lu":-1,...})");
    // The first upgrade has nothing to look back to and reports -1; skipping 90 seconds then gives
    // 90.
    Clock::Skip(std::chrono::seconds(90));
    EXPECT_THAT(upgrade(), HasSubstr(R"("lu":90,)"));
}

TEST_F(Telemetry, TheDownloadersMessagesBecomeEvents) {
    TelemetryListenerService listener;
    listener.Subscribe(ServiceContainer::Instance());
    MessageBroker::Publish(BundleErrorMessageData{{{.Name = "levels", .Type = AssetBundleType::Essential}}, "404"});
    EXPECT_EQ(LastEvent(),
              R"(onDownloadAssetBundleFail {"bid":"levels","plat":"Android/","bv":1,"bc":"Initial","er":"404",...})");
}

TEST_F(Telemetry, AConcertSummaryPutsEachArgumentUnderItsName) {
    // 380 and 400 are passed in that order but written the other way round, so a swap of the two
    // would show.
    EXPECT_EQ(Sent<SendConcertQuitEventCmd>(4, 9, 2, 5, 0.5f, std::map<int, float>{{2, 1.5f}}, 380, 400),
              R"(ConcertQuit {"ci":4,"te":0,"sm":9,"fm":2,"gc":5,"gcm":0.5,"ml":{"2":1.5},"tpp":400,"rpp":380,...})");
}

TEST_F(Telemetry, ARatingFinishesAtOnceAndStillReportsItsOutcome) {
    const Reports reports(MakeCmd<SendRatingOptionResultCmd>(2, 4));
    // No frame has been stepped since the command began, so the answer is still to come.
    // LastEvent() steps two, after which "ok" follows "finishing" instead of preceding it.
    EXPECT_EQ(reports.SoFar(), "starting finishing");
    EXPECT_THAT(LastEvent(), HasSubstr(R"("rating":2,"option":4)"));
    EXPECT_EQ(reports.SoFar(), "starting finishing ok");
}

} // namespace
} // namespace backline
