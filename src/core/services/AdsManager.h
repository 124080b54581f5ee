#pragma once

#include "platform/base/Enum.h"
#include "platform/reactive/Event.h"

#include <string>

namespace backline {

enum class AdsPlayStatus { Open, Fail, Close, Reward };
BACKLINE_ENUM(AdsPlayStatus, Open, Fail, Close, Reward)

/// Shows rewarded videos and reports their course.
class AdsManager {
public:
    void Initialize();
    bool RewardedVideoIsAvailable() const { return _rewardedVideoIsAvailable; }
    bool IsRewardedAdsCapped(const std::string& placementName) const;
    /// False, with nothing shown, when there is no video or the placement is capped.
    bool ShowRewardedAd(const std::string& placementName, std::function<void(AdsPlayStatus)> notifier);
    std::string GetAppID() const;

    /// Raised for every report of the network, whether or not it changed anything.
    Event<> AvailabilityChanged;

private:
    void SetAvailable(bool available);

    bool _isInitialized = false;
    bool _rewardedVideoIsAvailable = false;
    std::function<void(AdsPlayStatus)> _userCallback;
    Lifetime _subscriptions;
};

} // namespace backline
