/*
 * Lists what is for sale and hands out what has been paid for with virtual currency, a store
 * receipt or a viewed ad. Each of these three ways makes its own checks and books its payment,
 * receipt or view first, then ends in Deliver, which opens the container and describes the outcome
 * for the client. Prices, placements and rewards are taken from the game data, and a request that
 * disagrees with them is refused.
 */
#include "model/rules/ItemIds.h"
#include "model/rules/KnownIds.h"
#include "platform/sdk/StoreProduct.h"
#include "server/calls/Call.h"

namespace backline::server {

namespace {

using enum PlayFabErrorCode;

// The expected version follows from the client version that the data was built with, so a client
// of another version is refused instead of getting a list made for a different one.
void CheckCatalogVersion(const Call& call, const std::string& version) {
    Require(version == KnownIds::CatalogOf(call.Data.ClientVersion), InvalidParams, "There is no such catalogue");
}

// An item without a price is refused just like an unknown one, so a client cannot ask for
// containers that are only meant to be granted. Any listed currency passes here, so the callers
// still check how the item is sold.
const CatalogItem& FindDeal(const Call& call, const std::string& itemId) {
    const CatalogItem* deal = call.Data.FindItem(itemId);
    Require(deal && !deal->VirtualCurrencyPrices.empty(), ItemNotFound, "No such item is for sale");
    return *deal;
}

GrantResult Deliver(Call& call, const std::string& containerId) {
    Holdings owned = call.Owned();
    // Only one-time deals stay in the inventory.
    Require(!owned.Find(containerId), ItemAlreadyOwned, "This can be bought only once");

    GrantResult granted;
    for (const RewardedItem& reward : owned.Grant(containerId)) {
        const RewardedItem& given = reward.GetFinalReward();
        if (CurrencyTypeOf(given.PlayFabItemId)) {
            // Adds up, since one container may give the same currency more than once: 50 and then
            // 20 are reported as 70.
            granted.GrantedVirtualCurrencies[given.PlayFabItemId] += given.Amount;
        } else {
            // This is a copy of the held instance, whose uses cover the whole stack. The answer is
            // about this grant alone, so with 7 held after 3 were given, the copy says 3 and the
            // inventory keeps 7.
            ItemInstance& item = granted.GrantedItems.emplace_back(*owned.FindInstance(given.InstanceId));
            if (item.RemainingUses)
                item.RemainingUses = given.Amount;
        }
    }
    // A one-time deal is still held after it was opened, so it is reported beside its contents.
    if (const ItemInstance* kept = owned.Find(containerId))
        granted.GrantedItems.push_back(*kept);
    return granted;
}

GrantResult Purchase(Call& call, const PurchaseItemRequest& request) {
    const CatalogItem& deal = FindDeal(call, request.ItemId);
    const auto price = deal.VirtualCurrencyPrices.find(request.VirtualCurrency);
    // A code that is no currency type is refused even if the catalogue has a price under it. The
    // client's price must equal the listed one, so nobody pays an amount other than the one they
    // were shown.
    Require(CurrencyTypeOf(request.VirtualCurrency) && price != deal.VirtualCurrencyPrices.end() &&
                price->second == request.Price,
            WrongPrice, "The item is not sold at this price");
    Require(call.Owned().TryPay(request.VirtualCurrency, request.Price), InsufficientFunds, "Insufficient funds");
    return Deliver(call, deal.ItemId);
}

GrantResult RedeemReceipt(Call& call, const GrantStoreReceiptRequest& request) {
    const CatalogItem& product = FindDeal(call, request.ItemId);
    Require(product.ItemClass == ItemClass::Store, ItemNotFound, "The store does not sell this item");
    const auto receipt = ReadSent<sdk::StoreReceipt>(request.Receipt);
    // The receipt has to name the requested product, or one purchase could be exchanged for a
    // different item.
    Require(receipt && !receipt->TransactionId.empty() && receipt->ProductId == product.ItemId, InvalidParams,
            "That is not a receipt for this product");

    if (const auto redeemer = call.Tables.RedeemerOf(receipt->TransactionId)) {
        // Its owner never heard the first answer, and needs a success to close the purchase.
        Require(redeemer == call.Caller.Id, ReceiptAlreadyUsed, "The receipt has been used");
        // Nothing is granted again: the goods were delivered when the transaction was first
        // redeemed.
        return {};
    }
    // The transaction id is what is remembered, so the same receipt sent again ends in the branch
    // above.
    call.Tables.Redeem(call.Caller, receipt->TransactionId);
    return Deliver(call, product.ItemId);
}

RewardAdActivityResult RewardAd(Call& call, const RewardAdActivityRequest& request) {
    const auto& placements = call.Data.AdPlacements;
    const auto placement = std::ranges::find(placements, request.PlacementId, &AdPlacementRule::Name);
    Require(placement != placements.end() && placement->RewardId == request.RewardId, InvalidParams,
            "There is no such placement or reward");

    // Whole days since the epoch: 36 hours after it is still day 1.
    const std::int64_t today = (call.Now - DateTime::UnixEpoch()) / std::chrono::days(1);
    AdViews& views = call.Caller.AdViewsByPlacement[placement->Name];
    // Only a later day starts a new count. If the clock is set back, the views go on adding to the
    // count already there.
    if (views.Day < today)
        views = {.Day = today};
    // The view is counted before the comparison: with 3 views a day, the third makes 3 and passes,
    // the fourth makes 4 and is refused.
    Require(++views.Count <= placement->ViewsPerDay, AdLimitReached, "The placement has paid all it will today");
    return {Deliver(call, placement->RewardId)};
}

} // namespace

void AddShopCalls(Routes& routes) {
    using namespace PlayFabClientAPI;

    routes.Add(GetCatalogItems, [](Call& call, const auto& request) {
        CheckCatalogVersion(call, request.CatalogVersion);
        return GetCatalogItemsResult{call.Data.Catalog};
    });
    routes.Add(GetStoreItems, [](Call& call, const auto& request) {
        CheckCatalogVersion(call, request.CatalogVersion);
        Require(request.StoreId == KnownIds::StoreFront, InvalidParams, "There is no such store");
        return GetStoreItemsResult{call.Data.StoreFront};
    });
    routes.Add(GetAdPlacements, [](Call& call, const auto&) {
        GetAdPlacementsResult result;
        // A placement has no id apart from its name, so the name and the reward id each fill two
        // fields. RewardAd looks placements up by that same name.
        for (const AdPlacementRule& placement : call.Data.AdPlacements)
            result.AdPlacements.push_back({placement.Name, placement.Name, placement.RewardId, placement.RewardId});
        return result;
    });
    routes.Add(PurchaseItem, Purchase);
    routes.Add(GrantStoreReceipt, RedeemReceipt);
    routes.Add(RewardAdActivity, RewardAd);
}

} // namespace backline::server
