#pragma once

#include "platform/base/Json.h"
#include "platform/base/OrderedMap.h"

#include <map>
#include <vector>

namespace backline {

using StringMap = std::map<std::string, std::string>;
/// Amounts by currency code, in the order that the backend lists them.
using CurrencyAmounts = OrderedMap<std::string, int>;

/// Something that a player owns.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    /// The count of a stackable item.
    std::optional<int> RemainingUses;
    StringMap CustomData;

    void MapJson(JsonMap& json) {
        json("ItemId", ItemId)("ItemInstanceId", ItemInstanceId)("ItemClass", ItemClass);
        json("RemainingUses", RemainingUses)("CustomData", CustomData);
    }
};

/// What a chest holds. An id is repeated once for each piece.
struct CatalogItemContainerInfo {
    std::vector<std::string> ItemContents;
    /// The drop tables from which one item each is drawn.
    std::vector<std::string> ResultTableContents;
    CurrencyAmounts VirtualCurrencyContents;

    void MapJson(JsonMap& json) {
        json("ItemContents", ItemContents)("ResultTableContents", ResultTableContents);
        json("VirtualCurrencyContents", VirtualCurrencyContents);
    }
};

/// What comes with an item when it is granted.
struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;
    CurrencyAmounts BundledVirtualCurrencies;

    void MapJson(JsonMap& json) {
        json("BundledItems", BundledItems)("BundledVirtualCurrencies", BundledVirtualCurrencies);
    }
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::string Description;
    CurrencyAmounts VirtualCurrencyPrices;
    std::vector<std::string> Tags;
    /// JSON text.
    std::optional<std::string> CustomData;
    std::optional<CatalogItemContainerInfo> Container;
    std::optional<CatalogItemBundleInfo> Bundle;

    void MapJson(JsonMap& json) {
        json("ItemId", ItemId)("ItemClass", ItemClass)("DisplayName", DisplayName)("Description", Description);
        json("VirtualCurrencyPrices", VirtualCurrencyPrices)("Tags", Tags)("CustomData", CustomData);
        json("Container", Container)("Bundle", Bundle);
    }
};

/// A catalogue item as a store offers it.
struct StoreItem {
    std::string ItemId;
    CurrencyAmounts VirtualCurrencyPrices;
    RawJson CustomData;

    void MapJson(JsonMap& json) {
        json("ItemId", ItemId)("VirtualCurrencyPrices", VirtualCurrencyPrices)("CustomData", CustomData);
    }
};

struct AdPlacementDetails {
    std::string PlacementId;
    std::string PlacementName;
    std::string RewardId;
    std::string RewardName;

    void MapJson(JsonMap& json) {
        json("PlacementId", PlacementId)("PlacementName", PlacementName)("RewardId", RewardId);
        json("RewardName", RewardName);
    }
};

} // namespace backline
