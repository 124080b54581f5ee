/*
 * Presents a pack with its price, old price and contents, and buys it. The form and the bank's row
 * differ in where the catalogue item comes from: the form takes the deal in its state or else the
 * starter pack, and the row looks its deal up in the catalogue. Both pass it to Fill, which stores
 * the item id that FillContents and StartBuyProcess rely on, and sets HasDeal last.
 */
#include "screens/shop/StoreOffers.h"

#include "backend/shop/StorePurchaseCmds.h"
#include "model/contracts/Messages.h"
#include "model/data/StaticData.h"
#include "model/rules/ItemIds.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "screens/shop/OpenRewardViewModel.h"
#include "screens/shop/Prices.h"
#include "screens/shop/StarterPack.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(OfferViewModel, PackageName, PackageDescription, Price, OldPrice, Discount, Rewards, PerformerInfo,
                 UnityAmount, TicketsAmount, EnergyAmount, TicketImageName, HasDeal, HasPerformer, HasOldPrice,
                 IsPurchased, StartBuyProcess);
BACKLINE_MEMBERS(StoreOfferViewModel);
BACKLINE_MEMBERS(StoreOfferInnerViewModel);
BACKLINE_VIEW(StoreOfferView, View<StoreOfferViewModel>);

void OfferViewModel::StartBuyProcess() {
    // Until Fill has run there is no item id to buy, and a pack that is already owned is not
    // bought twice.
    if (!HasDeal.Value() || IsPurchased.Value())
        return;
    // The thanks and the rewards form come from the callback given to the command, while IfOk just
    // marks this offer as bought.
    MakeCmd<StartPurchaseCmd>(_itemId, OpenRewardViewModel::ShowPurchaseSuccess)
        ->IfStarting([] { OverlayStatusChanged::Send(OverlayStatus::Visible); })
        .IfOk(Guard([this] { IsPurchased.Set(true); }))
        .IfFinishing([] { OverlayStatusChanged::Send(OverlayStatus::Hidden); })
        .Execute();
}

void OfferViewModel::Fill(const CatalogItem& item, float discount, const UserReadGuard& user) {
    // Comes first, because FillContents and the ownership check below read the stored id.
    _itemId = item.ItemId;
    PackageName.SetLocalized(item.DisplayName);
    PackageDescription.SetLocalized(item.Description);

    const auto price = StorePrice::Of(item);
    Price.Set(price.Text());
    // TextBefore gives an empty text for a discount of 0 or less, or of 100 or more, and
    // HasOldPrice follows from that.
    OldPrice.Set(price.TextBefore(discount));
    HasOldPrice.Set(!OldPrice.Value().empty());
    // The fraction is cut off for display, so 33.5 shows as 33, while the old price above is
    // worked out from the full value.
    Discount.Set(static_cast<int>(discount));

    FillContents(user.Inventory());
    IsPurchased.Set(user.Billing().IsItemInInventory(_itemId, ItemClass::Store, false));
    HasDeal.Set(true);
}

void OfferViewModel::FillContents(const InventoryReadWrapper& inventory) {
    CurrencyAmounts currencies = inventory.ChestCurrencyByItemId(_itemId);
    UnityAmount.Set(currencies[CurrencyCode::Unity]);
    EnergyAmount.Set(currencies[CurrencyCode::Energy]);

    const auto contents = inventory.StackedChestContentByItemId(_itemId);
    // Finds the first stack of a class, so a second stack of tickets or another performer in the
    // pack is not shown. The result points into contents, which must stay unchanged while it is
    // used.
    const auto firstOf = [&](std::string_view itemClass) {
        return std::ranges::find(
            contents, itemClass, [](const auto& stack) -> auto& { return stack.first.ItemClass; });
    };
    if (const auto tickets = firstOf(ItemClass::GachaTicket); tickets != contents.end()) {
        const auto& categories = StaticData::Instance().GachaCategories;
        // The picture belongs to the gacha category that accepts this ticket. A ticket that no
        // category names gets an empty picture name, but its amount is still shown.
        const auto category = std::ranges::find(categories, tickets->first.ItemId, &GachaCategory::TicketId);
        TicketImageName.Set(category == categories.end() ? "" : category->TicketImage);
        TicketsAmount.Set(tickets->second);
    }
    if (const auto performer = firstOf(ItemClass::Performer); performer != contents.end()) {
        PerformerInfo->Set({.Performer = std::make_shared<Performer>(StaticIdOf(performer->first.ItemId), 0, "")});
        HasPerformer.Set(true);
    }
}

void StoreOfferViewModel::Initialize(const UserReadGuard& user) {
    // When the state has no deal and the starter pack is not found either, Fill does not run and
    // there is nothing to buy.
    if (const auto deal = CurrentState.Deal ? CurrentState.Deal : StarterPack::FindDeal(user.Billing()))
        Fill(deal->CatalogItem, deal->CustomData.Discount, user);
}

void StoreOfferInnerViewModel::Set(const StoreDeal& deal) {
    // The caller passes no guard, so the row reads the user itself and keeps the guard until Fill
    // is done.
    const auto user = AppModel::ReadUser();
    Fill(user.Inventory().CatalogItems().at(deal.Item.ItemId), static_cast<float>(deal.CustomData.Discount), user);
}

} // namespace backline
