#pragma once

#include <chrono>

namespace backline {

struct User;
class AccountReadWrapper;
class AccountWrapper;
class InventoryReadWrapper;
class InventoryWrapper;
class LeaderBoardReadWrapper;
class LeaderBoardWrapper;
class CommunityReadWrapper;
class CommunityWrapper;
class SagaMapReadWrapper;
class SagaMapWrapper;
class BuildingReadWrapper;
class BuildingWrapper;
class TutorialReadWrapper;
class TutorialWrapper;
class NarrativeReadWrapper;
class NarrativeWrapper;
class CollectablesReadWrapper;
class CollectablesWrapper;
class BillingReadWrapper;
class BillingWrapper;
class AdsReadWrapper;
class AdsWrapper;
class TreeCounterReadWrapper;
class TreeCounterWrapper;
class BattleOfTheBandsReadWrapper;
class BattleOfTheBandsWrapper;

/// Holds the one lock on the player's data for a scope. A routine that is handed a guard opens none of its own; one
/// that does is let in, with a warning. Include the header of each area that you use: "model/user/Inventory.h".
class [[nodiscard]] UserReadGuard {
public:
    static constexpr std::chrono::seconds LockTimeout{20};

    /// Throws Timeout when another thread keeps the lock for too long.
    explicit UserReadGuard(User& user, std::chrono::milliseconds timeout = LockTimeout);
    UserReadGuard(const UserReadGuard&) = delete;
    UserReadGuard& operator=(const UserReadGuard&) = delete;
    ~UserReadGuard();

    const AccountReadWrapper& Account() const;
    const InventoryReadWrapper& Inventory() const;
    const LeaderBoardReadWrapper& LeaderBoard() const;
    const CommunityReadWrapper& Community() const;
    const SagaMapReadWrapper& SagaMap() const;
    const BuildingReadWrapper& Building() const;
    const TutorialReadWrapper& Tutorial() const;
    const NarrativeReadWrapper& Narrative() const;
    const CollectablesReadWrapper& Collectables() const;
    const BillingReadWrapper& Billing() const;
    const AdsReadWrapper& Ads() const;
    const TreeCounterReadWrapper& TreeCounter() const;
    const BattleOfTheBandsReadWrapper& BattleOfTheBands() const;

protected:
    User& _user;

private:
    bool _ownsLock;
};

/// The writer names what it changed with the area's `NotifyAboutChanges`; nothing is notified by itself.
class [[nodiscard]] UserWriteGuard : public UserReadGuard {
public:
    using UserReadGuard::UserReadGuard;

    AccountWrapper& Account() const;
    InventoryWrapper& Inventory() const;
    LeaderBoardWrapper& LeaderBoard() const;
    CommunityWrapper& Community() const;
    SagaMapWrapper& SagaMap() const;
    BuildingWrapper& Building() const;
    TutorialWrapper& Tutorial() const;
    NarrativeWrapper& Narrative() const;
    CollectablesWrapper& Collectables() const;
    BillingWrapper& Billing() const;
    AdsWrapper& Ads() const;
    TreeCounterWrapper& TreeCounter() const;
    BattleOfTheBandsWrapper& BattleOfTheBands() const;
};

} // namespace backline
