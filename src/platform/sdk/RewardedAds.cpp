/*
 * Plays the part of an ad network with a single video slot. Load fills the slot after a delay,
 * Show empties it and posts Play, and Play asks a sheet for the outcome and loads the next video
 * when it is answered. Watched videos are counted by placement in a file, which the daily cap is
 * checked against.
 */
#include "platform/sdk/RewardedAds.h"

#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/ServiceFiles.h"
#include "platform/sdk/StandInSheets.h"

namespace backline::sdk {
namespace {

constexpr std::string_view ViewsFile = "ad-views.json";

struct DailyViews {
    DateTime Day;
    std::map<std::string, int> ByPlacement;

    void MapJson(JsonMap& json) { json("day", Day)("views", ByPlacement); }
};

DailyViews ViewsToday() {
    const auto now = Clock::UtcNow();
    // Midnight UTC, so counts saved on an earlier day no longer match and the cap starts again
    // from none.
    const auto today = now - now.TimeOfDay();
    const auto views = LoadServiceState<DailyViews>(ViewsFile);
    return views.Day == today ? views : DailyViews{today};
}

void CountView(const std::string& placement) {
    auto views = ViewsToday();
    ++views.ByPlacement[placement];
    SaveServiceState(ViewsFile, views);
}

} // namespace

void AdInfo::MapJson(JsonMap& json) {
    json("adNetwork", AdNetwork)("placement", Placement);
}

RewardedAds& RewardedAds::Instance() {
    return RunGlobal<RewardedAds>();
}

void RewardedAds::Initialize(const std::string& appKey) {
    Journal("ads").Write("initialize", {{"appKey", appKey}});
    Scheduler::Post([this] {
        Initialized.Invoke();
        Load();
    });
}

void RewardedAds::OnApplicationPause(bool paused) {
    _paused = paused;
    // Resuming starts the full delay again; a video already loaded is left as it is.
    if (_wantsVideo)
        Load();
}

bool RewardedAds::IsPlacementCapped(const std::string& placement) const {
    // A placement not yet seen today counts as 0; after five views the sixth is refused.
    return ViewsToday().ByPlacement[placement] >= DailyCap;
}

void RewardedAds::Show(const std::string& placement) {
    auto failure = Faults.Show.Take();
    // This reason replaces that of an armed fault, which is used up either way.
    if (!_hasVideo || IsPlacementCapped(placement))
        failure = "No video to show";
    // Emptied now and not in the posted call, so a second Show in the same frame finds no video.
    if (!failure)
        _hasVideo = false;
    Scheduler::Post([this, ad = AdInfo{.Placement = placement}, failure] {
        if (failure)
            ShowFailed.Invoke(*failure, ad);
        else
            Play(ad);
    });
}

void RewardedAds::ValidateIntegration() const {
    Logger("RewardedAds").Info("Video loaded: {}, loading: {}, paused: {}", _hasVideo, _wantsVideo, _paused);
}

void RewardedAds::Load() {
    _wantsVideo = true;
    // Drops a timer already running, so that a pause stops the loading and two loads never
    // overlap.
    _loading.Dispose();
    if (_paused)
        return;
    _loading = Scheduler::Timer(LoadSeconds, [this] {
        _wantsVideo = false;
        _hasVideo = true;
        Available.Invoke({});
    });
}

void RewardedAds::Play(const AdInfo& ad) {
    const Sheet sheet{.Kind = SheetKind::Video, .Subject = ad.Placement, .Outcomes = {"Watch", "Skip"}};
    StandInSheets::Instance().Ask(sheet, [this, ad](std::string_view outcome) {
        Load();
        if (outcome == "Watch") {
            // Counting touches the disk, so it is isolated from the reward, and both from Closed,
            // which follows "Skip" as well.
            RunIsolated([&] { CountView(ad.Placement); });
            RunIsolated([&] { Rewarded.Invoke(ad); });
        }
        Closed.Invoke(ad);
    });
    Opened.Invoke(ad);
    Unavailable.Invoke();
}

} // namespace backline::sdk
