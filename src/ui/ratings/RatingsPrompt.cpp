#include "ui/ratings/RatingsPrompt.h"

#include "backend/account/AccountHelper.h"
#include "core/services/IInAppReview.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"

namespace backline {

void RatingsPrompt::OpenIfEligible() {
    if (!AccountHelper::ShowRatingsPrompt())
        return;
    VivizevavoPlayerPrefs::SetBool(StaticData::Instance().GeneralSettings.RPHasShownInSessionKey, true);
    Resolve<IPopups>().Open(PopupType::RatingsPromptPopup);
}

void RatingsPrompt::CountOccasion(const std::string& counterKey, int threshold) {
    if (!AccountHelper::ShowRatingsPrompt())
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
