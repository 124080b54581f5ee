/*
 * Turns the events of the rewarded video SDK into an availability flag and into calls to one
 * stored notifier. `Initialize` subscribes to everything and then starts the SDK. From then on
 * availability reports go through `SetAvailable`, while `ShowRewardedAd` stores the notifier that
 * the later events of a video are sent to. One video can call the notifier several times, for
 * example for its opening, its reward and its closing.
 */
#include "core/services/AdsManager.h"

#include "core/AppPause.h"
#include "core/helpers/Extensions.h"
#include "core/settings/BuildSettings.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/sdk/RewardedAds.h"

namespace backline {
namespace {

constexpr Logger Log{"AdsManager"};

} // namespace

void AdsManager::Initialize() {
    // Sets the flag and tests its old value in one step, so a second call adds no second set of
    // subscriptions, which would report every event twice.
    if (std::exchange(_isInitialized, true)) {
        Log.Warn("Cannot initialize AdsManager twice.");
        return;
    }

    auto& ads = sdk::RewardedAds::Instance();
    _subscriptions += MessageBroker::Receive<AppPause>().Subscribe(
        [&ads](const AppPause& message) { ads.OnApplicationPause(message.IsPaused); });
    _subscriptions += ads.Initialized.Subscribe([] { Log.Info("SdkInitializationCompletedEvent"); });
    _subscriptions += ads.Available.Subscribe([this](const sdk::AdInfo& ad) {
        Log.Info("RewardedVideoOnAdAvailable: {}", ToJson(ad));
        SetAvailable(true);
    });
    _subscriptions += ads.Unavailable.Subscribe([this] {
        Log.Info("RewardedVideoOnAdUnavailable");
        SetAvailable(false);
    });
    _subscriptions += ads.Opened.Subscribe([this](const sdk::AdInfo& ad) {
        Log.Info("RewardedVideoOnAdOpenedEvent: {}", ToJson(ad));
        SafeInvoke(_userCallback, AdsPlayStatus::Open);
    });
    _subscriptions += ads.Closed.Subscribe([this](const sdk::AdInfo& ad) {
        Log.Info("RewardedVideoOnAdClosedEvent: {}", ToJson(ad));
        SafeInvoke(_userCallback, AdsPlayStatus::Close);
    });
    _subscriptions += ads.Rewarded.Subscribe([this](const sdk::AdInfo& ad) {
        Log.Info("RewardedVideoOnAdRewardedEvent. Placement: {0}, adInfo: {1}", ad.Placement, ToJson(ad));
        SafeInvoke(_userCallback, AdsPlayStatus::Reward);
    });
    _subscriptions += ads.ShowFailed.Subscribe([this](const std::string& error, const sdk::AdInfo& ad) {
        SafeInvoke(_userCallback, AdsPlayStatus::Fail);
        Log.Info("RewardedVideoOnAdShowFailedEvent. Error: {0}, adInfo: {1}", error, ToJson(ad));
    });
    _subscriptions += ads.Clicked.Subscribe([](const sdk::AdInfo& ad) {
        Log.Info("RewardedVideoOnAdClickedEvent. Placement: {0}, adInfo: {1}", ad.Placement, ToJson(ad));
    });
    // Comes last, so that events raised during the start already find their subscribers.
    ads.Initialize(GetAppID());
}

bool AdsManager::IsRewardedAdsCapped(const std::string& placementName) const {
    return sdk::RewardedAds::Instance().IsPlacementCapped(placementName);
}

bool AdsManager::ShowRewardedAd(const std::string& placementName, std::function<void(AdsPlayStatus)> notifier) {
    // The flag is the last report received, while the cap is asked for afresh on each call. A
    // refusal leaves the earlier notifier in place and does not call the new one.
    if (!_rewardedVideoIsAvailable || IsRewardedAdsCapped(placementName))
        return false;
    // Stored before `Show`, so an event raised inside that call reaches this notifier. It stays
    // stored after the video ends, until the next accepted call replaces it.
    _userCallback = std::move(notifier);
    sdk::RewardedAds::Instance().Show(placementName);
    return true;
}

std::string AdsManager::GetAppID() const {
    return IronSourceClientSettings::GetOrCreateConfig().AndroidAppId;
}

void AdsManager::SetAvailable(bool available) {
    // Stored before the event, so a listener that reads `RewardedVideoIsAvailable` gets the new
    // value.
    _rewardedVideoIsAvailable = available;
    AvailabilityChanged.Invoke();
}

} // namespace backline
