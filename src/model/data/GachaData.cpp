/*
 * Ties the short JSON keys of the gacha records to their fields. The keys belong to the document's
 * format, so a field can be renamed freely but its key cannot.
 */
#include "model/data/GachaData.h"

#include "platform/base/Json.h"

namespace backline {

void GachaCategory::MapJson(JsonMap& json) {
    json("id", Id)("tid", TicketId)("cp", Priority)("gsl", GachaSettingsList)("e", Enabled);
    json("bpn", ButtonPrefabName)("ppn", PromoPrefabName)("ti", TicketImage)("ilid", InfoLocId);
}

void GachaSetting::MapJson(JsonMap& json) {
    json("id", Id)("cid", ContainerId)("otp", IsOneTimePurchase)("gc", GachaCount);
    // ActualTicketCost takes the smaller of the two costs: 10 and 8 give 8. An offer without a
    // discount needs "rdc" to be at least "tc".
    json("tc", TicketCost)("rdc", ReducedTicketCost)("bii", ButtonImageIndex);
}

void GachaDuplicateSettings::MapJson(JsonMap& json) {
    json("pid", PlayFabItemId)("rid", DuplicateRewardPlayFabItemId)("ic", ItemCount);
}

void GachaTutorialSettings::MapJson(JsonMap& json) {
    json("rcid", ReplacedGachaId)("scid", SourceGachaId)("tn", TutorialName);
}

} // namespace backline
