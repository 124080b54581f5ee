/*
 * Carries out three small steps of the start-up, which announce their start and finish with
 * success. One hands the localizer an empty set of texts, one copies a count from the title data
 * into the user's data, and one marks the map's progress as seen.
 */
#include "model/loading/StartUpCmds.h"

#include "core/localization/ILocalizer.h"
#include "model/loading/TitleDataCmds.h"
#include "model/user/AppModel.h"
#include "model/user/SagaMap.h"
#include "model/user/TreeCounter.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"

namespace backline {
namespace {

constexpr Logger Log{"LoadTreeCountCmd"};

struct TreeCountData {
    int TreeCount = 0;

    void MapJson(JsonMap& json) { json("TreeCount", TreeCount); }
};

void SaveTreeCount(int count) {
    const auto user = AppModel::WriteUser();
    user.TreeCounter().TreeCount = count;
    user.TreeCounter().NotifyAboutChanges();
}

} // namespace

void InjectTempLocalizationCmd::Execute() {
    Notifier.OnStarting();
    Resolve<ILocalizer>().Append({});
    Succeed();
}

void LoadTreeCountCmd::Execute() {
    using Loader = LoadTitleDataRecordCmd<TreeCountData>;
    Notifier.OnStarting();
    // Success is reported from the finishing handler, which follows either outcome. After an error
    // the message is logged, the stored count stays as it was, and the start-up goes on.
    MakeCmd<Loader>(DataKey)
        ->IfOk<Loader>([](Loader& loader) { SaveTreeCount(loader.TitleDataObject.TreeCount); })
        .IfError([](const Exception&) { Log.Error("Couldn't fetch the Tree Counter"); })
        .IfFinishing(Step([this] { Succeed(); }))
        .Execute();
}

void UpdateSagaMapSeenStatusCmd::Execute() {
    Notifier.OnStarting();
    {
        // The write guard is released at the end of this block, before Succeed, so that whatever
        // runs next can take the user's data itself.
        const auto user = AppModel::WriteUser();
        user.SagaMap().MarkStarsSeenForAllNodes();
        user.SagaMap().MarkAllUnlockedGroupsSeen(user);
        user.SagaMap().MarkAllUnlockedNodesSeen(user);
    }
    Succeed();
}

} // namespace backline
