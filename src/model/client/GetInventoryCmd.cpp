#include "model/client/GetInventoryCmd.h"

#include "model/client/AppFunctionCmd.h"
#include "model/client/CommandsQueue.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Collectables.h"
#include "model/user/Inventory.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {

void SaveInventory(const GetUserInventoryResult& result) {
    {
        const auto user = AppModel::WriteUser();
        user.Inventory().InitializeInventory(result.Inventory);
        user.Inventory().InitializeCurrency(result.VirtualCurrency);
        // A purchase of energy folds in what had regenerated; beside the old time, that would count twice.
        if (result.EnergyTime)
            user.Inventory().SaveEnergyLastModificationTime(DateTime::FromUnixSeconds(*result.EnergyTime));
        user.Collectables().HandleLogin(result.Inventory);
        if (StaticData::HasInstance())
            user.Collectables().HandleStaticDataLoad(StaticData::Instance());
    }
    // The backend's figures hold nothing yet of the calls that wait their turn, whose edits the old ones showed.
    CommandsQueue::ForEachWaiting([](CmdBase& command) {
        if (auto* function = dynamic_cast<FunctionCmdBase*>(&command))
            RunIsolated([function] { function->EditAgain(); });
    });
}

void GetInventoryCmd::Action() {
    const auto onResult = Step([this](const GetUserInventoryResult& result) {
        SaveInventory(result);
        Succeed();
    });
    PlayFabClientAPI::GetUserInventory({}, onResult, ErrorHandler());
}

void RefreshInventory(std::function<void()> next) {
    const auto refresh = MakeCmd<GetInventoryCmd>();
    refresh->RetryCount = 0;
    refresh->IfFinishing(std::move(next)).Execute();
}

void RefreshIfAnswerIsLost(const PlayFabError& error, std::function<void()> next) {
    if (!error.AnswerIsLost())
        return next();
    RefreshInventory(std::move(next));
}

} // namespace backline
