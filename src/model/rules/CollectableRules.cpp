/*
 * Works out how many pieces a collectable needs, what state it is in and whether another piece can
 * be claimed.
 */
#include "model/rules/CollectableRules.h"

#include "platform/base/Exception.h"

namespace backline::CollectableRules {

int GetPieceCountInt(PieceCount count) {
    if (EnumName(count).empty())
        Throw(ExceptionType::General, "Unsupported piece count value: {0}", static_cast<int>(count));
    // The pieces form a square whose side is the enum's number plus one: 2 gives 3 * 3 = 9.
    const int side = static_cast<int>(count) + 1;
    return side * side;
}

CollectableState GetState(const CollectableDescription& collectable, int pieces, bool isUnlocked) {
    const int allPieces = GetPieceCountInt(collectable.PieceCount);
    if (isUnlocked)
        return CollectableState::Unlocked;
    if (pieces <= 0)
        return CollectableState::Locked;
    return pieces < allPieces ? CollectableState::InProgress : CollectableState::Unlockable;
}

// The count held is also the index of the next threshold: with 2 held of {3, 6, 9}, the third
// piece needs 9 stars. The range checks must come before the lookup.
bool CanClaimNextPiece(const StarCollectible& chests, int piecesHeld, int nodeStars) {
    return piecesHeld >= 0 && piecesHeld < std::ssize(chests.StarThresholds) &&
           nodeStars >= chests.StarThresholds[piecesHeld];
}

} // namespace backline::CollectableRules
