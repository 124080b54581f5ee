/*
 * Copies the backend's catalogue, store front and player inventory into the user model. Each
 * request's answer is saved under a write guard before the command reports success, so listeners
 * find the new data in place. ReloadPurchasesCmd wraps the inventory update with an overlay and a
 * billing notification, while BuyItemCmd makes no request at all.
 */
#include "backend/shop/CatalogCmds.h"

#include "core/settings/ClientVersionHelper.h"
#include "model/client/GetInventoryCmd.h"
#include "model/contracts/Messages.h"
#include "model/rules/ItemIds.h"
#include "model/rules/KnownIds.h"
#include "model/user/AppModel.h"
#include "model/user/Billing.h"
#include "platform/base/Log.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"UpdateUserInventoryCmd"};

// The catalogue and the store front are both asked for with this version, so that the store's
// items match the catalogue in use.
std::string CatalogVersion() {
    return KnownIds::CatalogOf(ClientVersionHelper::GetFeatureVersion());
}

// The list is taken by value because it is cut down here. The inventory gets it whole first; then
// only store items are left for the deals. Of 10 items with 3 in the store class, 10 are saved as
// the catalogue and 3 as deals.
void SaveCatalog(std::vector<CatalogItem> catalog) {
    const auto user = AppModel::WriteUser();
    user.Inventory().SaveCatalogItems(catalog);
    std::erase_if(catalog, [](const CatalogItem& item) { return item.ItemClass != ItemClass::Store; });
    user.Billing().SaveDeals(catalog);
}

} // namespace

void GetAndProcessCatalogItemsCmd::Execute() {
    const auto onResult = Step([this](const GetCatalogItemsResult& result) {
        SaveCatalog(result.Catalog);
        Succeed();
    });
    PlayFabClientAPI::GetCatalogItems({CatalogVersion()}, onResult,
                                      Step([this](const PlayFabError& error) { Fail(error.ErrorMessage); }));
}

void GetStoreFrontCmd::Execute() {
    Notifier.OnStarting();
    const auto onResult = Step([this](const GetStoreItemsResult& result) {
        AppModel::WriteUser().Billing().SaveStoreFront(result.Store);
        Succeed();
    });
    PlayFabClientAPI::GetStoreItems({CatalogVersion(), KnownIds::StoreFront}, onResult,
                                    Step([this](const PlayFabError& error) { Fail(error.ErrorMessage); }));
}

void UpdateUserInventoryCmd::Execute() {
    Notifier.OnStarting();
    const auto onResult = Step([this](const GetUserInventoryResult& result) {
        SaveInventory(result);
        Succeed();
    });
    const auto onError = Step([this](const PlayFabError& error) {
        Log.Error("Cannot update user inventory: {}", error.ErrorMessage);
        Fail(error.ErrorMessage);
    });
    PlayFabClientAPI::GetUserInventory({}, onResult, onError);
}

void ReloadPurchasesCmd::Execute() {
    Notifier.OnStarting();
    // Until the answer is in, the screens still offer what has just been bought, and may be bought only once.
    OverlayStatusChanged::Send(OverlayStatus::Visible);
    // Set before the inner command starts, so that it is in place even if that one ends at once.
    IfFinishing([] { OverlayStatusChanged::Send(OverlayStatus::Hidden); });
    RunInner(MakeCmd<UpdateUserInventoryCmd>(), [this] {
        // This command saves nothing in the billing area, so it has to wake those observers
        // itself.
        AppModel::WriteUser().Billing().NotifyAboutChanges();
        Succeed();
    });
}

void BuyItemCmd::Execute() {
    Notifier.OnStarting();
    {
        // The block gives up the write guard before Succeed, whose listeners may want the user
        // data themselves.
        const auto user = AppModel::WriteUser();
        // The next UpdateUserInventoryCmd replaces the inventory, so the item lasts beyond it only
        // if the backend has it too.
        user.Inventory().AddItem(_item);
        user.Inventory().NotifyAboutChanges(InventoryMember::Items);
    }
    Succeed();
}

} // namespace backline
