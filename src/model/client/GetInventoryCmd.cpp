#include "model/client/GetInventoryCmd.h"

#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {

void SaveInventory(const GetUserInventoryResult& result) {
    const auto user = AppModel::WriteUser();
    user.Inventory().InitializeInventory(result.Inventory);
    user.Inventory().InitializeCurrency(result.VirtualCurrency);
}

void GetInventoryCmd::Action() {
    const auto onResult = Step([this](const GetUserInventoryResult& result) {
        SaveInventory(result);
        Succeed();
    });
    PlayFabClientAPI::GetUserInventory({}, onResult, ErrorHandler());
}

} // namespace backline
