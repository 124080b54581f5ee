/*
 * Works out what a deal costs and contains, shows it and buys it. `DealDetails::Of` does the
 * checks that can throw, so they are over before `DealViewModel::Set` copies the result, and `Buy`
 * then works from the id and price that `Set` kept.
 */
#include "screens/shop/DealViewModel.h"

#include "core/services/StoreHelper.h"
#include "model/rules/ItemIds.h"
#include "model/user/Inventory.h"
#include "screens/shop/OpenRewardViewModel.h"

namespace backline {
namespace {

int DealTypeOf(ItemType onlyReward) {
    // The position is the published deal type, so the order matters: a lone `Gem` gives 1.
    constexpr std::array Kinds{ItemType::Energy, ItemType::Gem, ItemType::Unity, ItemType::GachaTicket};
    const auto kind = std::ranges::find(Kinds, onlyReward);
    if (kind == Kinds.end())
        Throw(ExceptionType::OutOfRange, "A deal cannot consist of one {}", EnumName(onlyReward));
    return static_cast<int>(kind - Kinds.begin());
}

} // namespace

BACKLINE_MEMBERS(DealViewModel, Price, PackageName, Rewards, DealType, ImageIndex, Buy);

DealDetails DealDetails::Of(const StoreDeal& deal, const InventoryReadWrapper& inventory) {
    const std::string& itemId = deal.Item.ItemId;
    const CatalogItem* item = deal.ItemInfo ? &deal.ItemInfo->first : inventory.CatalogItems().Find(itemId);
    if (!item)
        Throw(ExceptionType::General, "Product is not found on playfab");

    DealDetails details{.DisplayName = item->DisplayName};
    // Store items cost real money and leave `VirtualPrice` empty, which `Buy` relies on to tell
    // the two kinds apart.
    if (item->ItemClass == ItemClass::Store) {
        const LocalizedPrice price = StoreHelper::GetLocalizedPrice(itemId);
        details.Price = Format("{0} {1}", price.Price, price.IsoCurrencyCode);
    } else if (item->VirtualCurrencyPrices.empty()) {
        Throw(ExceptionType::General, "Price is not set properly on playfab");
    } else {
        // Only the first price counts. An amount of 50 with sprite 3 reads "50 <sprite=3>".
        const auto& [code, amount] = *item->VirtualCurrencyPrices.begin();
        details.VirtualPrice = {code, amount};
        details.Price = Format("{0} <sprite={1}>", amount, details.VirtualPrice->SpriteIndex());
    }

    details.Contents = ContentsOf(itemId, inventory, deal.CustomData.ImageIndex);
    // A deal with several contents, or none, keeps the default type.
    if (details.Contents.size() == 1)
        details.DealType = DealTypeOf(details.Contents.front().Type);
    return details;
}

void DealViewModel::Set(const StoreDeal& deal, const DealDetails& details, PurchasesInProgress inProgress) {
    _itemId = deal.Item.ItemId;
    _virtualPrice = details.VirtualPrice;
    _inProgress = std::move(inProgress);
    Price.Set(details.Price);
    DealType.Set(details.DealType);
    ImageIndex.Set(deal.CustomData.ImageIndex);
    Rewards.Set(details.Contents);
    PackageName.SetLocalizedOrTitle(details.DisplayName);
}

void DealViewModel::Buy() {
    // The set is null until `Set` has run, and an item already in it is still being bought.
    if (!_inProgress || _inProgress->contains(_itemId))
        return;
    const auto purchase = MakeCmd<PurchaseCmd>(_itemId, !_virtualPrice, _virtualPrice.value_or(CurrencyPrice{}),
                                               OpenRewardViewModel::ShowPurchaseSuccess);
    // Marked before `Execute`, so that a purchase that finishes at once still finds its id to
    // erase.
    _inProgress->insert(_itemId);
    // The set and the id are captured by value, since this view model may hold another deal by
    // then.
    purchase->IfFinishing([inProgress = _inProgress, itemId = _itemId] { inProgress->erase(itemId); }).Execute();
}

} // namespace backline
