/*
 * Fills the form from two sources: Initialize takes title and tab from the state it was opened
 * with, while Refresh copies the items from the user's inventory, which Subscribe observes.
 */
#include "screens/inventory/InventoryViewModel.h"

#include "backend/shop/CatalogCmds.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(InventoryItemViewModel, Name);
BACKLINE_MEMBERS(InventoryViewModel, Items, TabIndex, BuyItem);
BACKLINE_VIEW(InventoryView, View<InventoryViewModel>);

void InventoryItemViewModel::Set(const Item& item) {
    Name.Set(item.Name);
}

void InventoryViewModel::BuyItem() const {
    // The item is fixed, so neither the selected tab nor a listed item has a say in what is
    // bought.
    RunCmd<BuyItemCmd>(Item{.Type = ItemType::Unity, .Id = 0, .InstanceId = "id", .Name = "Some item"});
}

void InventoryViewModel::Initialize(const UserReadGuard&) {
    Title.Set(CurrentState.SomeText);
    TabIndex.Set(CurrentState.TabIndex);
}

void InventoryViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Inventory().ObserveProperties());
}

void InventoryViewModel::Refresh(const UserReadGuard& user) {
    Items.Set(user.Inventory().Items());
}

} // namespace backline
