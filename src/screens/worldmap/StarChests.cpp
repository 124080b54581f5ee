/*
 * Shows a city's stars on a bar and lets the player claim the pieces of its collectable as
 * thresholds are reached. The city passes its star counts to Set, which stores them and fills the
 * chests. OnClick opens the reward form and sends the claim; when the player's collectable is
 * updated, the subscription fills the chests again from the stored counts.
 */
#include "screens/worldmap/StarChests.h"

#include "backend/collection/CollectionCmds.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/CollectableRules.h"
#include "model/user/AppModel.h"
#include "model/user/Collectables.h"
#include "platform/base/Log.h"
#include "screens/worldmap/CityStates.h"

namespace backline {
namespace {

constexpr Logger Log{"SagaMapNodeStarCollectablesViewModel"};

const StarCollectible& ChestsOf(int mapNodeId) {
    return StaticData::Instance().StarCollectibleByMapNodeId.at(mapNodeId);
}

// Decides how many chests the bar gets.
int PieceCountOf(const StarCollectible& chests) {
    return Collectable::GetPieceCountInt(StaticData::Instance().CollectablesById.at(chests.CollectibleId).PieceCount);
}

int PiecesOwned(const UserReadGuard& user, const StarCollectible& chests) {
    // A collectable that the player does not have yet is read as a default one, so callers need no
    // separate case for it.
    return user.Collectables().CollectableById(chests.CollectibleId).value_or(Collectable()).Quantity;
}

} // namespace

BACKLINE_MEMBERS(StarCollectableChestViewModel, State, Threshold, NormalizedProgress, IsCollectable,
                 IsCollectableDelay);
BACKLINE_MEMBERS(SagaMapNodeStarCollectablesViewModel, Chests, CurrentStarCount, TotalStarCount, NormalizedProgress,
                 StarRange, StarSliderRange, OnClick);

void StarCollectableChestViewModel::Set(const Data& data) {
    State.Set(static_cast<int>(data.State));
    Threshold.Set(data.Threshold);
    NormalizedProgress.Set(data.NormalizedProgress);
    // A positive delay means stars are still being counted, so the chest must not look claimable
    // yet. A delay of -1 lets it do so at once.
    IsCollectable.Set(data.IsCollectable && data.IsCollectableDelay.StepDelay <= 0);
    IsCollectableDelay.Set(data.IsCollectableDelay);
}

void SagaMapNodeStarCollectablesViewModel::Set(const UserReadGuard& user, int mapNodeId, int unlockOrder,
                                               IntRange starRange, int totalStars) {
    _mapNodeId = mapNodeId;
    _unlockOrder = unlockOrder;
    // Every refresh of the city comes through here and replaces the subscription. The callback
    // uses this object, which is why OnDispose ends it. Updates of other cities' collectables are
    // ignored by their id.
    _subscription = user.Collectables().CollectableUpdated.Subscribe([this](int id) {
        if (id == ChestsOf(_mapNodeId).CollectibleId)
            OnCollectableUpdated();
    });

    CurrentStarCount.Set(starRange.Max);
    TotalStarCount.Set(totalStars);
    NormalizedProgress.Set(ShareOf(starRange.Max, totalStars));
    // The city counts its unseen stars anew with every refresh, so the card must as well.
    StarRange.Set(starRange, true);
    StarSliderRange.Set({starRange.Min, starRange.Max, totalStars}, true);
    // Last, because the chests are computed from the star counts and the range set above.
    FillChests(user);
}

// Checks against the current player data instead of the chest states shown, which may lag behind
// it.
bool SagaMapNodeStarCollectablesViewModel::CanAdd() const {
    const StarCollectible& chests = ChestsOf(_mapNodeId);
    const int owned = PiecesOwned(AppModel::ReadUser(), chests);
    return CollectableRules::CanClaimNextPiece(chests, owned, CurrentStarCount.Value());
}

void SagaMapNodeStarCollectablesViewModel::OnClick() const {
    // A click that comes too early, or again after the claim has gone through, ends here.
    if (!CanAdd())
        return Log.Debug("Can't add collectable piece");
    Resolve<IForms>().Open(FormType::OpenStarCollectableChestForm,
                           OpenStarCollectableChestState{_mapNodeId, _unlockOrder});
    RunCmd<AddStarCollectablePieceCmd>(_mapNodeId);
}

void SagaMapNodeStarCollectablesViewModel::OnCollectableUpdated() {
    FillChests(AppModel::ReadUser());
}

// A claim refills the row while its stars may still be counted, so the delay always comes from the kept range.
void SagaMapNodeStarCollectablesViewModel::FillChests(const UserReadGuard& user) {
    using enum StarCollectableChestViewModel::ChestState;
    const StarCollectible& chests = ChestsOf(_mapNodeId);
    const int owned = PiecesOwned(user, chests);
    const int starsToCount = StarRange.Value().Max - StarRange.Value().Min;

    std::vector<StarCollectableChestViewModel::Data> records;
    for (int piece = 0; piece < PieceCountOf(chests); ++piece) {
        // The static data must hold a threshold for each piece, or `at` throws.
        const int threshold = chests.StarThresholds.at(piece);
        const bool isReached = CurrentStarCount.Value() >= threshold;
        // Pieces are claimed in order, so the next one to claim has the index that equals the
        // number owned. Take thresholds 5, 10 and 15, one piece owned and the range {9, 12}. Chest
        // 0 is Collected, chest 1 is Collectable with a delay of 3, and chest 2 stays Idle because
        // 12 is below 15. With the range {12, 12} the delay is -1, and chest 1 can be claimed at
        // once.
        const bool isCollectable = isReached && piece == owned;
        const auto unopened = isCollectable ? Collectable : Idle;
        records.push_back({piece < owned ? Collected : unopened, threshold, ShareOf(threshold, TotalStarCount.Value()),
                           isCollectable,
                           isReached ? DelayedBool{true, starsToCount > 0 ? starsToCount : -1} : DelayedBool{}});
    }
    Chests.Set(records);
}

} // namespace backline
