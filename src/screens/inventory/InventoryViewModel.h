#pragma once

#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

struct Item;

class InventoryItemViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty Name;

    void Set(const Item& item);
};

struct InventoryState {
    /// One of `InventoryViewModel::InventoryTabs`.
    int TabIndex = 0;
    /// The form's title.
    std::string SomeText = "Default";
};

/// A prototype for developers. Its items never leave the device, and are gone with the process.
class InventoryViewModel : public UiViewModelWithState<InventoryState> {
    BACKLINE_TYPE(UiViewModel);

public:
    enum class InventoryTabs { MyItems, MyBoosts };

    ObservableList<InventoryItemViewModel> Items;
    IntProperty TabIndex;

    void BuyItem() const;

private:
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
};

} // namespace backline
