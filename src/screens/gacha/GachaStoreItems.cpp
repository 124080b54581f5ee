/*
 * Fills the gacha store's categories and purchase buttons from the data each is given, and hands
 * clicks to the callback in that same data. A category also watches the user's gacha tickets, so
 * its ticket flag is worked out in Refresh, whereas a button is filled entirely in Set.
 */
#include "screens/gacha/GachaStoreItems.h"

#include "core/helpers/Extensions.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"

namespace backline {

BACKLINE_MEMBERS(GachaCategoryViewModel, TemplateName, CategoryId, IsSelected, HasTickets, GachaFTUETutorial,
                 OnCategoryClicked);
BACKLINE_MEMBERS(PurchaseButtonViewModel, Cost, ReducedCost, ButtonImageIndex, ItemIntId, ItemCount, CurrencyImageName,
                 TagText, HasReducedCost, GachaFTUETutorial, OnClicked);

void GachaCategoryViewModel::Set(const Data& data) {
    _data = data;
    TemplateName.Set(data.Category.ButtonPrefabName);
    CategoryId.Set(data.Category.Id);
    // The ticket flag depends on the category just stored, so it has to be worked out again even
    // if no ticket amount changed.
    MarkAsDirty();
}

void GachaCategoryViewModel::OnCategoryClicked() const {
    SafeInvoke(_data.Callback, _data.Category);
}

void GachaCategoryViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::GachaTickets));
}

void GachaCategoryViewModel::Refresh(const UserReadGuard& user) {
    HasTickets.Set(user.Inventory().GachaTicketAmount(_data.Category.TicketId) > 0);
}

void PurchaseButtonViewModel::Set(const Data& data) {
    _data = data;
    Cost.Set(data.Cost);
    ReducedCost.Set(data.ReducedCost);
    ItemIntId.Set(data.ItemIntId);
    ButtonImageIndex.Set(data.ButtonImageIndex);
    ItemCount.Set(Localize("gacha_purchase_amount", data.ItemCount));
    CurrencyImageName.Set(data.CurrencyImageName);
    HasReducedCost.Set(data.ReducedCost < data.Cost);
    // TagText has meaning only while HasReducedCost is true; without a discount it is left
    // untouched.
    if (HasReducedCost.Value())
        TagText.Set(Localize("store_sale_percentage", GetSalePercentage()));
}

void PurchaseButtonViewModel::OnClicked() const {
    SafeInvoke(_data.Callback, _data);
}

// A cost of 200 reduced to 150 gives (1 - 0.75) * 100 = 25. The cast drops the fraction, so 3
// reduced to 2 gives 33. A cost of zero or less returns before the division.
int PurchaseButtonViewModel::GetSalePercentage() const {
    if (_data.Cost <= 0)
        return 0;
    return static_cast<int>((1 - static_cast<float>(_data.ReducedCost) / static_cast<float>(_data.Cost)) * 100);
}

} // namespace backline
