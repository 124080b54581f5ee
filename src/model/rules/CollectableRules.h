#pragma once

#include "model/data/CollectableData.h"

namespace backline::CollectableRules {

int GetPieceCountInt(PieceCount count);
CollectableState GetState(const CollectableDescription& collectable, int pieces, bool isUnlocked);
/// Pieces are claimed in order, each once the city's stars reach its threshold.
bool CanClaimNextPiece(const StarCollectible& chests, int piecesHeld, int nodeStars);

} // namespace backline::CollectableRules
