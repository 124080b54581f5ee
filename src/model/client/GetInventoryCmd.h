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

} // namespace backline
