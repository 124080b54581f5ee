#pragma once

#include "model/commands/CmdBase.h"
#include "model/user/Ads.h"
#include "platform/sdk/backend/CommerceCalls.h"

namespace backline {

/// Saves the backend's details of a placement. One that the backend lacks is no error.
class GetAdPlacementDetailsCmd : public CmdBase {
public:
    explicit GetAdPlacementDetailsCmd(AdPlacement placement) : _placement(placement) {}

    void Execute() override;

private:
    AdPlacement _placement;
};

/// Reports ok once the video has closed with its reward earned, and an error in every other case.
class ShowRewardedVideoCmd : public CmdBase {
public:
    explicit ShowRewardedVideoCmd(AdPlacement placement) : _placement(placement) {}

    void Execute() override;

private:
    void OnStatus(AdsPlayStatus status);

    AdPlacement _placement;
    bool _isSuccess = false;
};

/// Has the backend pay for a watched video. After a success, the game's copy of the inventory is left for the caller to
/// refresh; after a lost answer, the failure waits for it.
class RewardAdActivityCmd : public CmdBase {
public:
    RewardAdActivityCmd(std::string placementId, std::string rewardId);

    void Execute() override;

    const std::vector<ItemInstance>& GetRewardedItems() const { return _rewards.GrantedItems; }
    const CurrencyAmounts& GetRewardedCurrencies() const { return _rewards.GrantedVirtualCurrencies; }

private:
    RewardAdActivityRequest _request;
    GrantResult _rewards;
};

} // namespace backline
