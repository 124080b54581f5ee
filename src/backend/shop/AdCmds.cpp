/*
 * Handles rewarded ads: fetches a placement's details, plays the video and claims the reward from
 * the backend. Each step is a command of its own, and none starts the next, so the caller has to
 * claim only after ShowRewardedVideoCmd has succeeded.
 */
#include "backend/shop/AdCmds.h"

#include "model/client/GetInventoryCmd.h"
#include "model/user/AppModel.h"
#include "platform/base/Crypto.h"
#include "platform/base/Log.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"AdCmds"};

} // namespace

void GetAdPlacementDetailsCmd::Execute() {
    Notifier.OnStarting();
    const std::string appId = AppModel::ReadUser().Ads().GetAppId();
    const auto onResult = Step([this](const GetAdPlacementsResult& result) {
        // The backend's placement name has to equal the name of the enum value. Without a match,
        // the details saved earlier stay.
        const auto details =
            std::ranges::find(result.AdPlacements, EnumName(_placement), &AdPlacementDetails::PlacementName);
        if (details != result.AdPlacements.end())
            AppModel::WriteUser().Ads().SetPlacementDetail(_placement, *details);
        Succeed();
    });
    const auto onError = Step([this](const PlayFabError& error) {
        Log.Info("GetAdPlacements Error:{}", error.GenerateErrorReport());
        Fail(error.ErrorMessage);
    });
    PlayFabClientAPI::GetAdPlacements({appId}, onResult, onError);
}

void ShowRewardedVideoCmd::Execute() {
    const auto onStatus = Step([this](AdsPlayStatus status) { OnStatus(status); });
    // A result of false means that no video started, so the failure is reported here.
    const bool isShowing = AppModel::ReadUser().Ads().ShowRewardedVideo(_placement, onStatus);
    if (!isShowing)
        OnStatus(AdsPlayStatus::Fail);
}

// A reward is only remembered; closing the video settles the outcome. Open, Reward, Close
// succeeds, while Open, Close fails, and so does a Close that comes before the Reward.
void ShowRewardedVideoCmd::OnStatus(AdsPlayStatus status) {
    if (status == AdsPlayStatus::Reward)
        _isSuccess = true;
    else if (status == AdsPlayStatus::Close && _isSuccess)
        Succeed();
    else if (status != AdsPlayStatus::Open)
        Fail("Failed to show rewarded video!");
}

// The random part is made once, so running the same command again sends the same request.
RewardAdActivityCmd::RewardAdActivityCmd(std::string placementId, std::string rewardId)
    : _request{std::move(placementId), std::move(rewardId), RandomHex(16)} {}

void RewardAdActivityCmd::Execute() {
    Notifier.OnStarting();
    const auto onResult = Step([this](const RewardAdActivityResult& result) {
        // The rewards are stored before success is reported, so that whoever hears of it can read
        // the getters.
        _rewards = result.RewardResults;
        Succeed();
    });
    const auto onError = Step([this](const PlayFabError& error) {
        Log.Error("RewardAdActivity has failed: {}", error.GenerateErrorReport());
        // The message is copied because the failure may be reported only after a refresh, when the
        // error object may be gone.
        RefreshIfAnswerIsLost(error, Step([this, message = error.ErrorMessage] { Fail(message); }));
    });
    PlayFabClientAPI::RewardAdActivity(_request, onResult, onError);
}

} // namespace backline
