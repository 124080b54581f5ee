/*
 * Turns the user's list of unannounced prizes into queued reward forms, one item for each entry.
 * An item holds just the prize's id and reads the user again whenever it is asked if it may show,
 * so an entry that has since left the list keeps it back. The entry is removed when the reward
 * form closes, not when it opens, so until then the prize still counts as unannounced.
 */
#include "screens/battles/BattlePrizes.h"

#include "core/helpers/EnumHelper.h"
#include "model/contracts/Navigation.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "platform/base/Ranges.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Scenes.h"
#include "screens/shop/OpenRewardViewModel.h"
#include "screens/shop/StarterPack.h"

#include <algorithm>

namespace backline::BattlePrizes {
namespace {

/// One container of the prizes to show; a prize that is queued twice, by a second visit to the hub, shows once.
class PrizeQueueItem : public IQueueItem {
public:
    explicit PrizeQueueItem(std::string prize) : _prize(std::move(prize)) {}

    bool IsAllowedToShow() const override {
        const auto user = AppModel::ReadUser();
        return Enum<GameScene>::Get(Scenes::ActiveName()) == GameScene::Hub &&
               Contains(user.BattleOfTheBands().PrizesToAnnounce, _prize) && !StarterPack::WouldInterrupt(user);
    }

    void Show() override {
        // The callback carries its own copy of the prize, so it does not depend on this item still
        // existing when the form closes.
        GrantedRewards granted{.ProductID = _prize, .OnRewardClose = [prize = _prize] {
                                   const auto user = AppModel::WriteUser();
                                   auto& left = user.BattleOfTheBands().PrizesToAnnounce;
                                   if (const auto shown = std::ranges::find(left, prize); shown != left.end())
                                       left.erase(shown);
                               }};
        Resolve<IForms>().Open(FormType::OpenRewardForm, std::move(granted));
    }

    int Priority() const override { return 0; }

private:
    std::string _prize;
};

} // namespace

void QueueAnnouncements(const UserReadGuard& user) {
    for (const std::string& prize : user.BattleOfTheBands().PrizesToAnnounce)
        Resolve<IFormQueue>().AddToQueue(std::make_shared<PrizeQueueItem>(prize));
}

} // namespace backline::BattlePrizes
