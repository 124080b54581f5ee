/*
 * Adds granted rewards to the player's inventory and collectables. SaveRewards holds one write
 * guard for the whole list, lets Apply write each reward by its type, and tells the observers once
 * at the end.
 */
#include "backend/rewards/RewardsProcessor.h"

#include "model/band/PerformerShardHelpers.h"
#include "model/contracts/ILocalSettings.h"
#include "model/user/AppModel.h"
#include "model/user/Collectables.h"
#include "model/user/Inventory.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

namespace {

constexpr Logger Log{"RewardsProcessor"};

void LogNew(const RewardedItem& reward, const auto& id) {
    Log.Info("new {0}, id: {1}, instance id: {2}", EnumName(reward.Type), id, reward.InstanceId);
}

void Apply(const UserWriteGuard& user, const RewardedItem& reward) {
    InventoryWrapper& inventory = user.Inventory();
    const int id = reward.Id();
    // There is no default case, so a type that is not listed changes nothing and leaves no error
    // in the log.
    switch (reward.Type) {
    case ItemType::Performer:
        LogNew(reward, id);
        inventory.AddPerformer({id, 1, reward.InstanceId});
        break;
    case ItemType::Song:
        LogNew(reward, id);
        inventory.AddSong(std::make_shared<Song>(id, 1, reward.InstanceId, 0));
        break;
    case ItemType::Unity:
        // SaveUnity and SaveGems take the new total, not the difference: 100 held and 50 granted
        // are saved as 150. AddEnergy below takes just the amount.
        inventory.SaveUnity(inventory.Currency().Unity + reward.Amount);
        Log.Info("new {0}, amount: {1}, total amount: {2}", EnumName(reward.Type), reward.Amount,
                 inventory.Currency().Unity);
        break;
    case ItemType::Gem:
        inventory.SaveGems(inventory.Currency().Gems + reward.Amount);
        break;
    case ItemType::Energy:
        inventory.AddEnergy(reward.Amount);
        break;
    case ItemType::Collectable:
        // Pieces are counted one by one, so an amount of 3 raises the quantity three times, and an
        // amount of 0 sets no breadcrumb either.
        for (int piece = 0; piece < reward.Amount; ++piece) {
            user.Collectables().IncrementQuantity(id);
            Resolve<ILocalSettings>().SetCollectableBreadcrumb(id);
        }
        break;
    case ItemType::GachaTicket:
        // Tickets are counted under their text id, the one that OpenGachasCmd spends by, not under
        // the number.
        LogNew(reward, reward.PlayFabItemId);
        inventory.AdjustGachaTicketCount(reward.PlayFabItemId, reward.Amount);
        break;
    case ItemType::PerformerShard:
        inventory.AdjustPerformerShardCount(PerformerShardHelpers::GetNameFromId(id), reward.Amount);
        break;
    }
}

} // namespace

void RewardsProcessor::SaveRewards(const std::vector<RewardedItem>& rewards) {
    Log.Info("You receive {0} reward(s):", rewards.size());
    const auto user = AppModel::WriteUser();
    for (const RewardedItem& reward : rewards) {
        Log.Info("Saving reward: {}", ToJson(reward));
        // The try sits inside the loop so that one failing reward does not cost the player the
        // rest.
        try {
            // What gets applied is the final reward, which can differ from the granted one in the
            // log line above.
            Apply(user, reward.GetFinalReward());
        } catch (const std::exception& fault) {
            Log.Error("Cannot save the reward " + reward.PlayFabItemId, fault);
        }
    }

    using enum InventoryMember;
    // These go out whatever the list held, even if it was empty. The chest's opening time is among
    // them because OpenDailyChestCmd saves it just before and leaves the announcement to this
    // call.
    user.Inventory().NotifyAboutChanges(Performers, PerformerShardAmounts, Songs, Currency, GachaTickets,
                                        LastDailyChestOpenedTime);
    user.Collectables().NotifyAboutChanges(CollectablesMember::Collectables);
}

} // namespace backline
