#pragma once

#include "model/commands/CmdBase.h"
#include "model/user/Inventory.h"

// These refresh the game's copy of the backend's commercial data. None retries; a failure leaves the old copy.

namespace backline {

/// Saves the catalogue, and its store items as the deals.
class GetAndProcessCatalogItemsCmd : public CmdBase {
public:
    void Execute() override;
};

class GetStoreFrontCmd : public CmdBase {
public:
    void Execute() override;
};

/// Replaces what the player owns, and the balances, with the backend's.
class UpdateUserInventoryCmd : public CmdBase {
public:
    void Execute() override;
};

/// Reloads the inventory, and then tells the observers of the billing area, for whom what is owned decides what is
/// still for sale.
class ReloadPurchasesCmd : public CmdBase {
public:
    void Execute() override;
};

/// Adds an item to the game's copy alone.
class BuyItemCmd : public CmdBase {
public:
    explicit BuyItemCmd(Item item) : _item(std::move(item)) {}

    void Execute() override;

private:
    Item _item;
};

} // namespace backline
