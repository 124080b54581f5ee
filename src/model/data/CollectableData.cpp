/*
 * Pairs the fields of the collectable records with short JSON keys, which must match those in the
 * document for the values to be found.
 */
#include "model/data/CollectableData.h"

#include "platform/base/Json.h"

namespace backline {

void CollectableDescription::MapJson(JsonMap& json) {
    json("id", Id)("n", NameKey)("d", DescriptionKey)("pc", PieceCount)("t", Type);
}

void StarCollectible::MapJson(JsonMap& json) {
    json("id", Id)("mn", MapNode)("st", StarThresholds)("cid", CollectibleId);
}

void CollectablesSettings::MapJson(JsonMap& json) {
    json("tid", TokenId)("ta", TokenAmount);
}

} // namespace backline
