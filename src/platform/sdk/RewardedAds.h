#pragma once

#include "platform/reactive/Event.h"
#include "platform/sdk/Fault.h"

#include <string>

namespace backline {

class JsonMap;

namespace sdk {

struct AdInfo {
    std::string AdNetwork = "StandIn";
    std::string Placement;

    void MapJson(JsonMap& json);
};

/// An ad network with one video at a time, which it takes a moment to load, and a daily cap on each placement.
class RewardedAds {
public:
    static constexpr int DailyCap = 5;
    static constexpr double LoadSeconds = 0.5;

    static RewardedAds& Instance();

    void Initialize(const std::string& appKey);
    /// No video loads while the application is paused.
    void OnApplicationPause(bool paused);
    bool IsPlacementCapped(const std::string& placement) const;
    void Show(const std::string& placement);
    /// Logs what stands between the game and a video.
    void ValidateIntegration() const;

    Event<> Initialized, Unavailable;
    Event<AdInfo> Available, Opened, Clicked, Rewarded, Closed;
    Event<std::string, AdInfo> ShowFailed;
    struct {
        Fault Show;
    } Faults;

private:
    void Load();
    void Play(const AdInfo& ad);

    bool _wantsVideo = false;
    bool _hasVideo = false;
    bool _paused = false;
    Subscription _loading;
};

} // namespace sdk
} // namespace backline
