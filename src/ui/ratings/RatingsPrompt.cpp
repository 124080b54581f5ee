#include "ui/ratings/RatingsPrompt.h"

#include "backend/account/AccountHelper.h"
#include "core/helpers/EnumHelper.h"
#include "core/services/IInAppReview.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "platform/scene/Scenes.h"
#include "ui/tutorial/TutorialRules.h"

namespace backline {
namespace {

/// A prompt that fell due during a tutorial, and waits for the hub or the map once the tutorial is over. It counts for
/// the session that it fell due in: once that has ended, or the player has rated the game meanwhile (from the
/// settings), it leaves the queue without opening.
class DelayedPrompt : public IQueueItem {
public:
    bool IsAllowedToShow() const override {
        const GameScene scene = Enum<GameScene>::Get(Scenes::ActiveName());
        return IsVoid() || ((scene == GameScene::Hub || scene == GameScene::WorldMap) &&
                            !TutorialRules::IsUnderWay(AppModel::ReadUser()));
    }

    void Show() override {
        if (IsVoid())
            return Resolve<IFormQueue>().RequestNext();
        Resolve<IPopups>().Open(PopupType::RatingsPromptPopup);
    }

    int Priority() const override { return 0; }

private:
    int _session = AccountHelper::RatingsPromptSession();

    bool IsVoid() const {
        return _session != AccountHelper::RatingsPromptSession() || AppModel::ReadUser().Account().HasPlayerReviewed;
    }
};

void Open() {
    VivizevavoPlayerPrefs::SetBool(StaticData::Instance().GeneralSettings.RPHasShownInSessionKey, true);
    if (TutorialRules::IsUnderWay(AppModel::ReadUser()))
        Resolve<IFormQueue>().AddToQueue(std::make_shared<DelayedPrompt>());
    else
        Resolve<IPopups>().Open(PopupType::RatingsPromptPopup);
}

} // namespace

void RatingsPrompt::OpenIfEligible() {
    if (AccountHelper::ShowRatingsPrompt())
        Open();
}

void RatingsPrompt::CountOccasion(const std::string& counterKey, int threshold) {
    if (!AccountHelper::ShowRatingsPrompt())
        return;
    const auto count = VivizevavoPlayerPrefs::GetLong(counterKey) + 1;
    if (count >= threshold)
        Open();
    VivizevavoPlayerPrefs::SetLong(counterKey, count >= threshold ? 0 : count);
}

BACKLINE_MEMBERS(InAppReviewViewModel, TriggerReview);

void InAppReviewViewModel::TriggerReview() const {
    Resolve<IInAppReview>().TriggerReview();
}

} // namespace backline
