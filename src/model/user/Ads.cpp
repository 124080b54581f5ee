/*
 * Joins the advertisement manager with the backend's placement details. Readiness and showing go
 * straight to the manager, while the details come from a map that SetPlacementDetail fills.
 */
#include "model/user/Ads.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {
namespace {

constexpr Logger Log{"AdsReadWrapper"};

} // namespace

// The cap is checked for this placement, but video availability is shared by all placements; both
// must allow it.
bool AdsReadWrapper::IsAdPlacementReady(AdPlacement placement) const {
    const bool isCapped = _adsManager.IsRewardedAdsCapped(FormatValue(placement));
    Log.Info("Rewarded video is available: {}", FormatValue(RewardedVideoIsAvailable()));
    Log.Info("Placement '{0} is capped: {1}", EnumName(placement), FormatValue(isCapped));
    return !isCapped && RewardedVideoIsAvailable();
}

bool AdsReadWrapper::ShowRewardedVideo(AdPlacement placement, std::function<void(AdsPlayStatus)> callback) const {
    return _adsManager.ShowRewardedAd(FormatValue(placement), std::move(callback));
}

// Returns a copy, or nothing for a placement whose details were never set.
std::optional<PlayfabAdPlacementDetail> AdsReadWrapper::GetPlacementDetails(AdPlacement placement) const {
    const auto details = _placementDetails.find(placement);
    return details == _placementDetails.end() ? std::nullopt : std::optional(details->second);
}

// Subscribes before Initialize so that a change raised during the start is not missed. The handler
// captures this, so the wrapper must stay at its address.
AdsWrapper::AdsWrapper() {
    _availability =
        _adsManager.AvailabilityChanged.Subscribe([this] { NotifyAboutChanges(AdsMember::RewardedVideoIsAvailable); });
    _adsManager.Initialize();
}

void AdsWrapper::SetPlacementDetail(AdPlacement placement, const AdPlacementDetails& details) {
    _placementDetails[placement] = {details.PlacementId, details.PlacementName, details.RewardId, details.RewardName};
}

} // namespace backline
