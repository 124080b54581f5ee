/*
 * Decides from the player's tutorial progress and inventory, and from the static data, which
 * tutorial may claim the screen now. IsUnderWay joins the narrower checks, and counts the upgrade
 * and the draw when they are due, not as soon as they are armed.
 */
#include "ui/tutorial/TutorialRules.h"

#include "model/band/PerformerShardHelpers.h"
#include "model/data/StaticData.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "model/user/UserGuards.h"
#include "platform/base/Ranges.h"

namespace backline::TutorialRules {
namespace {

using enum TutorialName;

bool IsArmedAfterConcerts(const UserReadGuard& user, TutorialName tutorial) {
    return user.Tutorial().IsArmed(tutorial) && user.Tutorial().IsCompleted(SecondConcertHandOff);
}

// A draw names a gacha, not a ticket, so the ticket is found through the categories that list that
// gacha. One ticket in one such category is enough.
bool HasTicketFor(const UserReadGuard& user, const GachaTutorialSettings& draw) {
    return std::ranges::any_of(StaticData::Instance().GachaCategories, [&](const GachaCategory& category) {
        return Contains(category.GachaSettingsList, draw.ReplacedGachaId) &&
               user.Inventory().GachaTicketAmount(category.TicketId) > 0;
    });
}

} // namespace

bool IsUnderWay(const UserReadGuard& user) {
    return user.Tutorial().IsArmed(Flashback) || IsLeadingToConcert(user) ||
           user.Tutorial().IsArmed(SecondConcertHandOff) || IsUpgradeDue(user) || IsGachaDue(user);
}

bool IsLeadingToConcert(const UserReadGuard& user) {
    return user.Tutorial().IsArmed(FirstConcert) || user.Tutorial().IsArmed(SecondConcert);
}

bool IsUpgradeDue(const UserReadGuard& user) {
    return IsArmedAfterConcerts(user, PerformerUpgrade) &&
           PerformerShardHelpers::CanAnyPerformerLevelUp(user.Inventory());
}

// The upgrade goes first: with both tutorials armed, shards for a level and a ticket in hand, this
// stays false until the upgrade is completed or no performer can level up.
bool IsGachaDue(const UserReadGuard& user) {
    return IsArmedAfterConcerts(user, Gacha) && !IsUpgradeDue(user) &&
           std::ranges::any_of(StaticData::Instance().GachaTutorialSettings,
                               [&](const auto& draw) { return HasTicketFor(user, draw); });
}

} // namespace backline::TutorialRules
