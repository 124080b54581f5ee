#pragma once

namespace backline {

class UserReadGuard;

namespace BattlePrizes {

/// Queues each prize that the latest login paid and the player has not seen, to show itself on the granted-rewards
/// form once nothing covers the hub.
void QueueAnnouncements(const UserReadGuard& user);

} // namespace BattlePrizes
} // namespace backline
