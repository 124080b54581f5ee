#pragma once

#include "model/client/PlayfabCmd.h"

namespace backline {

struct GetUserInventoryResult;

/// Replaces what the player owns, and the balances, with the backend's.
void SaveInventory(const GetUserInventoryResult& result);

/// Fetches the inventory and saves it.
class GetInventoryCmd : public PlayfabCmd {
protected:
    void Action() override;
};

/// Names a chest of the inventory. The backend opens every chest as it grants it, so executing this does nothing and
/// reports nothing: never chain it.
class OpenChestCmd : public CmdBase {
public:
    explicit OpenChestCmd(std::string itemId) : ItemId(std::move(itemId)) {}

    const std::string ItemId;
};

} // namespace backline
