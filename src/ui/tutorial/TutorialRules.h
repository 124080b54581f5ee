#pragma once

namespace backline {

class UserReadGuard;

/// When the tutorials want the screen. Two of them are armed from the first start, long before they can be followed.
namespace TutorialRules {

/// Until this is over, nothing opens unasked.
bool IsUnderWay(const UserReadGuard& user);
/// The player is being led to one of the first two concerts.
bool IsLeadingToConcert(const UserReadGuard& user);
/// The first concerts are over, and the player has the shards for a level.
bool IsUpgradeDue(const UserReadGuard& user);
/// The upgrade's turn is over, and the player has a ticket for the draw that is shown.
bool IsGachaDue(const UserReadGuard& user);

} // namespace TutorialRules
} // namespace backline
