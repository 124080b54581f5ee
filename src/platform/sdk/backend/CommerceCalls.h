#pragma once

#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {

struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    CurrencyAmounts VirtualCurrency;
    /// In Unix seconds: the moment to which the balance of energy refers.
    std::optional<std::int64_t> EnergyTime;
    /// In Unix seconds, and the library's level: what the calls that change the balances change beside them.
    std::optional<std::int64_t> DailyChestTime;
    std::optional<int> SongLibraryLevel;

    void MapJson(JsonMap& json) {
        json("Inventory", Inventory)("VirtualCurrency", VirtualCurrency)("EnergyTime", EnergyTime);
        json("DailyChestTime", DailyChestTime)("SongLibraryLevel", SongLibraryLevel);
    }
};

struct GetCatalogItemsRequest {
    std::string CatalogVersion;

    void MapJson(JsonMap& json) { json("CatalogVersion", CatalogVersion); }
};

struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;

    void MapJson(JsonMap& json) { json("Catalog", Catalog); }
};

struct GetStoreItemsRequest {
    std::string CatalogVersion;
    std::string StoreId;

    void MapJson(JsonMap& json) { json("CatalogVersion", CatalogVersion)("StoreId", StoreId); }
};

struct GetStoreItemsResult {
    std::vector<StoreItem> Store;

    void MapJson(JsonMap& json) { json("Store", Store); }
};

struct PurchaseItemRequest {
    std::string ItemId;
    int Price = 0;
    std::string VirtualCurrency;
    /// As in ExecuteFunctionRequest.
    std::string RequestId;

    void MapJson(JsonMap& json) { json("ItemId", ItemId)("Price", Price)("VirtualCurrency", VirtualCurrency); }
};

/// Asks for a product that was paid in the platform's store. Presenting a receipt again succeeds and grants nothing.
struct GrantStoreReceiptRequest {
    std::string ItemId;
    std::string Receipt;
    /// As in ExecuteFunctionRequest.
    std::string RequestId;

    void MapJson(JsonMap& json) { json("ItemId", ItemId)("Receipt", Receipt); }
};

/// What a purchase or an advertisement really gave.
struct GrantResult {
    std::vector<ItemInstance> GrantedItems;
    CurrencyAmounts GrantedVirtualCurrencies;

    void MapJson(JsonMap& json) {
        json("GrantedItems", GrantedItems)("GrantedVirtualCurrencies", GrantedVirtualCurrencies);
    }
};

struct GetAdPlacementsRequest {
    std::string AppId;

    void MapJson(JsonMap& json) { json("AppId", AppId); }
};

struct GetAdPlacementsResult {
    std::vector<AdPlacementDetails> AdPlacements;

    void MapJson(JsonMap& json) { json("AdPlacements", AdPlacements); }
};

struct RewardAdActivityRequest {
    std::string PlacementId;
    std::string RewardId;
    /// As in ExecuteFunctionRequest.
    std::string RequestId;

    void MapJson(JsonMap& json) { json("PlacementId", PlacementId)("RewardId", RewardId); }
};

struct RewardAdActivityResult {
    GrantResult RewardResults;

    void MapJson(JsonMap& json) { json("RewardResults", RewardResults); }
};

} // namespace backline
