/*
 * Turns catalogue and store records into deals, and answers what the player already owns. Both
 * save methods rebuild their list from scratch and leave notifying to the caller. Ownership is
 * checked against the inventory at each call, through a reference, so the inventory must outlive
 * this object.
 */
#include "model/user/Billing.h"

#include "model/contracts/ILocalSettings.h"
#include "model/data/StaticData.h"
#include "model/rules/ItemIds.h"
#include "model/rules/KnownIds.h"
#include "model/user/Inventory.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"
#include "platform/base/ServiceContainer.h"

namespace backline {
namespace {

constexpr Logger Log{"BillingReadWrapper"};

// Unreadable JSON costs only the custom data: a warning is logged and the defaults are used, so
// the item itself stays on sale.
template <class Data>
Data ReadCustomData(std::string_view json, std::string_view itemId) {
    const auto data = TryFromJson<Data>(json);
    if (!data)
        Log.Warn("Cannot get custom data from {}", itemId);
    return data.value_or(Data{});
}

} // namespace

void DealCustomData::MapJson(JsonMap& json) {
    json("discount", Discount);
}

// Any type other than the two named ones counts as a mini deal, including the empty type left when
// the custom data could not be read.
StoreItemType StoreDealCustomData::DealType() const {
    if (DealTypeRaw == "starter")
        return StoreItemType::Starter;
    return DealTypeRaw == "special" ? StoreItemType::SpecialDeal : StoreItemType::MiniDeal;
}

void StoreDealCustomData::MapJson(JsonMap& json) {
    json("type", DealTypeRaw)("discount", Discount)("ImageIndex", ImageIndex);
}

bool BillingReadWrapper::StarterPackIsAvailable() const {
    // The pack is looked for as a tag, so owning any store item with that tag ends the offer.
    // Otherwise it opens once the spent energy reaches the threshold.
    return !IsItemInInventory(KnownIds::StarterPack, ItemClass::Store, true) &&
           Resolve<ILocalSettings>().SpentEnergy() >= StaticData::Instance().GeneralSettings.StarterPackEnThreshold;
}

bool BillingReadWrapper::IsItemInInventory(std::string_view itemId, std::string_view itemClass, bool searchTag) const {
    return std::ranges::any_of(_inventory.RawInventory(), [&](const ItemInstance& owned) {
        if (owned.ItemClass != itemClass)
            return false;
        if (!searchTag)
            return owned.ItemId == itemId;
        // An owned item that the catalogue lacks has no tags to search and counts as no match.
        const CatalogItem* item = _inventory.CatalogItems().Find(owned.ItemId);
        return item && Contains(item->Tags, itemId);
    });
}

bool BillingReadWrapper::IsTourPurchased(std::string_view tourPlayfabItemId) const {
    return !tourPlayfabItemId.empty() && IsItemInInventory(tourPlayfabItemId, ItemClass::Store, false);
}

void BillingWrapper::SaveDeals(const std::vector<CatalogItem>& items) {
    _deals.clear();
    for (const CatalogItem& item : items) {
        if (item.ItemClass != ItemClass::Store && item.ItemClass != ItemClass::PlayfabDeal)
            continue;
        // The reference is valid only until the next emplace_back, which may move the elements, so
        // the custom data is filled in within the same pass.
        PlayfabDeal& deal = _deals.emplace_back(PlayfabDeal{item});
        if (item.CustomData != "")
            deal.CustomData = ReadCustomData<DealCustomData>(item.CustomData.value_or(""), item.ItemId);
    }
}

void BillingWrapper::SaveStoreFront(const std::vector<StoreItem>& storeItems) {
    // Clearing also drops any ItemInfo already looked up; the new deals start without it.
    _storeDeals.clear();
    for (const StoreItem& item : storeItems)
        _storeDeals.push_back({item, ReadCustomData<StoreDealCustomData>(item.CustomData.Text, item.ItemId)});
}

} // namespace backline
