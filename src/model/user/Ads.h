#pragma once

#include "core/services/AdsManager.h"
#include "model/user/ObservableProperties.h"

#include <string>

namespace backline {

struct AdPlacementDetails;

/// The members' names are those of the placements.
enum class AdPlacement { RhythmGameFail, AdForDiamonds };
BACKLINE_ENUM(AdPlacement, RhythmGameFail, AdForDiamonds)

/// What the backend must be told to pay a placement's reward.
struct PlayfabAdPlacementDetail {
    std::string PlacementID;
    std::string PlacementName;
    std::string RewardID;
    std::string RewardName;
};

enum class AdsMember { RewardedVideoIsAvailable };

/// The rewarded advertisements.
class AdsReadWrapper : public ObservableProperties<AdsMember> {
public:
    bool RewardedVideoIsAvailable() const { return _adsManager.RewardedVideoIsAvailable(); }
    bool IsAdPlacementReady(AdPlacement placement) const;
    /// False, and no status follows, when the placement is not ready.
    bool ShowRewardedVideo(AdPlacement placement, std::function<void(AdsPlayStatus)> callback) const;
    std::optional<PlayfabAdPlacementDetail> GetPlacementDetails(AdPlacement placement) const;
    std::string GetAppId() const { return _adsManager.GetAppID(); }

protected:
    // Showing a video changes nothing of the player's, so a reader may do it.
    mutable AdsManager _adsManager;
    std::map<AdPlacement, PlayfabAdPlacementDetail> _placementDetails;
};

class AdsWrapper : public AdsReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;

    /// Starts the advertisement service.
    AdsWrapper();

    void SetPlacementDetail(AdPlacement placement, const AdPlacementDetails& details);

private:
    Subscription _availability;
};

} // namespace backline
