#pragma once

#include "model/user/ObservableProperties.h"
#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {

class InventoryReadWrapper;

struct DealCustomData {
    float Discount = 0;

    void MapJson(JsonMap& json);
};

/// A catalogue item that is for sale.
struct PlayfabDeal {
    backline::CatalogItem CatalogItem;
    DealCustomData CustomData;
};

/// The catalogue item of a premium tour.
struct PlayfabTour {
    backline::CatalogItem CatalogItem;
};

enum class StoreItemType { SpecialDeal, MiniDeal, Starter };
BACKLINE_ENUM(StoreItemType, SpecialDeal, MiniDeal, Starter)

struct StoreDealCustomData {
    std::string DealTypeRaw;
    int Discount = 0;
    int ImageIndex = 0;

    StoreItemType DealType() const;
    void MapJson(JsonMap& json);
};

/// An offer of the store front.
struct StoreDeal {
    StoreItem Item;
    StoreDealCustomData CustomData;
    /// The catalogue item and its localized title, once the bank has looked them up.
    std::optional<std::pair<CatalogItem, std::string>> ItemInfo;
};

enum class BillingMember { Deals, StoreFront };

/// What is for sale, and what of it has been bought.
class BillingReadWrapper : public ObservableProperties<BillingMember> {
public:
    explicit BillingReadWrapper(const InventoryReadWrapper& inventory) : _inventory(inventory) {}

    const std::vector<PlayfabDeal>& Deals() const { return _deals; }
    const std::vector<StoreDeal>& GetStoreFront() const { return _storeDeals; }

    bool StarterPackIsAvailable() const;
    /// With `searchTag`, `itemId` is a tag of the catalogue item.
    bool IsItemInInventory(std::string_view itemId, std::string_view itemClass, bool searchTag) const;
    bool IsTourPurchased(std::string_view tourPlayfabItemId) const;

protected:
    const InventoryReadWrapper& _inventory;
    std::vector<PlayfabDeal> _deals;
    std::vector<StoreDeal> _storeDeals;
};

class BillingWrapper : public BillingReadWrapper {
public:
    using BillingReadWrapper::BillingReadWrapper;
    using ObservableProperties::NotifyAboutChanges;

    void SaveDeals(const std::vector<CatalogItem>& items);
    void SaveStoreFront(const std::vector<StoreItem>& storeItems);
};

} // namespace backline
