#pragma once

#include "model/client/PlayfabCmd.h"

namespace backline {

struct GetUserInventoryResult;

/// Replaces what the player owns, the collectables among it, and the balances, with the backend's.
void SaveInventory(const GetUserInventoryResult& result);

/// Fetches the inventory and saves it.
class GetInventoryCmd : public PlayfabCmd {
protected:
    void Action() override;
};

/// Fetches the inventory and saves it; `next` runs after the first attempt, whether it came or not. When it did not,
/// the fetch is tried again in the background, in the turn of the backend functions, until one comes: then the screens
/// show what the backend holds once it answers again, without the player's help.
void RefreshInventory(std::function<void()> next);

/// The backend may have carried out a call whose answer was lost. Then this fetches the inventory (`RefreshInventory`)
/// before `next` lets the player act again, so that nobody acts on figures that the backend no longer holds; else
/// `next` runs at once. `next` runs whether the inventory comes or not.
void RefreshIfAnswerIsLost(const PlayFabError& error, std::function<void()> next);

/// Names a chest of the inventory. The backend opens every chest as it grants it, so executing this does nothing and
/// reports nothing: never chain it.
class OpenChestCmd : public CmdBase {
public:
    explicit OpenChestCmd(std::string itemId) : ItemId(std::move(itemId)) {}

    const std::string ItemId;
};

} // namespace backline
