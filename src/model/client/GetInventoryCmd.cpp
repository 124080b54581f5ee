#include "model/client/GetInventoryCmd.h"

#include "model/client/AppFunctionCmd.h"
#include "model/client/CommandsQueue.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Collectables.h"
#include "model/user/Inventory.h"
#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

/// What the answers that were lost may have changed, while no inventory has come to show it: the fetch is tried again,
/// each time after a longer wait, until one comes.
struct CatchUp {
    static constexpr double FirstDelay = 1;
    static constexpr double LongestDelay = 8;

    /// 0 while nothing is in doubt.
    double Delay = 0;
    Subscription Next;

    void Failed();
    void Settled() {
        Delay = 0;
        Next = {};
    }
};

/// One fetch of the catch-up, in its turn among the backend functions, so that it cannot come between one of them and
/// its answer.
class CatchUpCmd final : public CmdBase {
public:
    void Execute() override { CommandsQueue::Enqueue(shared_from_this()); }

    void ExecuteImmediately() override {
        Notifier.OnStarting();
        RefreshInventory(Step([this] { Succeed(); }));
    }
};

void CatchUp::Failed() {
    Delay = Delay == 0 ? FirstDelay : std::min(Delay * 2, LongestDelay);
    Next = Scheduler::Timer(Delay, [] { RunCmd<CatchUpCmd>(); });
}

} // namespace

void SaveInventory(const GetUserInventoryResult& result) {
    {
        const auto user = AppModel::WriteUser();
        user.Inventory().InitializeInventory(result.Inventory);
        user.Inventory().InitializeCurrency(result.VirtualCurrency);
        // A purchase of energy folds in what had regenerated; beside the old time, that would count twice.
        if (result.EnergyTime)
            user.Inventory().SaveEnergyLastModificationTime(DateTime::FromUnixSeconds(*result.EnergyTime));
        if (result.DailyChestTime)
            user.Inventory().SaveLastDailyChestOpenedTime(*result.DailyChestTime);
        if (result.SongLibraryLevel)
            user.Inventory().SetSongLibraryLevel(*result.SongLibraryLevel);
        user.Inventory().NotifyAboutChanges(InventoryMember::LastDailyChestOpenedTime,
                                            InventoryMember::SongLibraryLevel);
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
        RunGlobal<CatchUp>().Settled();
        Succeed();
    });
    PlayFabClientAPI::GetUserInventory({}, onResult, ErrorHandler());
}

void RefreshInventory(std::function<void()> next) {
    const auto refresh = MakeCmd<GetInventoryCmd>();
    refresh->RetryCount = 0;
    refresh->IfError([](const Exception&) { RunGlobal<CatchUp>().Failed(); }).IfFinishing(std::move(next)).Execute();
}

void RefreshIfAnswerIsLost(const PlayFabError& error, std::function<void()> next) {
    if (!error.AnswerIsLost())
        return next();
    RefreshInventory(std::move(next));
}

} // namespace backline
