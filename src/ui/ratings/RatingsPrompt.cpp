#include "ui/ratings/RatingsPrompt.h"

#include "backend/account/AccountHelper.h"
#include "core/services/IInAppReview.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "ui/tutorial/TutorialRules.h"

namespace backline {
namespace {

bool MayAsk() {
    return AccountHelper::ShowRatingsPrompt() && !TutorialRules::IsUnderWay(AppModel::ReadUser());
}

} // namespace

void RatingsPrompt::OpenIfEligible() {
    if (!MayAsk())
        return;
    VivizevavoPlayerPrefs::SetBool(StaticData::Instance().GeneralSettings.RPHasShownInSessionKey, true);
    Resolve<IPopups>().Open(PopupType::RatingsPromptPopup);
}

void RatingsPrompt::CountOccasion(const std::string& counterKey, int threshold) {
    if (!MayAsk())
        return;
    const auto count = VivizevavoPlayerPrefs::GetLong(counterKey) + 1;
    if (count >= threshold)
        OpenIfEligible();
    VivizevavoPlayerPrefs::SetLong(counterKey, count >= threshold ? 0 : count);
}

BACKLINE_MEMBERS(InAppReviewViewModel, TriggerReview);

void InAppReviewViewModel::TriggerReview() const {
    Resolve<IInAppReview>().TriggerReview();
}

} // namespace backline
