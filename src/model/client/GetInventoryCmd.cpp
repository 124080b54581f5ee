#include "model/client/GetInventoryCmd.h"

#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {

void SaveInventory(const GetUserInventoryResult& result) {
    const auto user = AppModel::WriteUser();
    user.Inventory().InitializeInventory(result.Inventory);
    user.Inventory().InitializeCurrency(result.VirtualCurrency);
    // A purchase of energy folds in what had regenerated; beside the old time, that would count twice.
    if (result.EnergyTime)
        user.Inventory().SaveEnergyLastModificationTime(DateTime::FromUnixSeconds(*result.EnergyTime));
}

void GetInventoryCmd::Action() {
    const auto onResult = Step([this](const GetUserInventoryResult& result) {
        SaveInventory(result);
        Succeed();
    });
    PlayFabClientAPI::GetUserInventory({}, onResult, ErrorHandler());
}

} // namespace backline
