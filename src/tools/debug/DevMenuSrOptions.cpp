#include "tools/debug/DevMenuSrOptions.h"

#include "concert/launch/LaunchCmds.h"
#include "concert/run/EndRequests.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/Inventory.h"
#include "platform/base/ServiceContainer.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/sdk/debug/DebugOptions.h"
#include "ui/navigation/CollectionStates.h"

namespace backline {
namespace {

constexpr Logger Log{"DevMenuSrOptions"};

/// For a button that leaves the panel behind.
std::function<void()> AndHide(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        DebugOptions::HidePanel();
    };
}

void MarkALLTutorialsAsComplete() {
    for (const auto& tutorial : EnumEntries<TutorialName>)
        RunCmd<MarkTutorialAsCompleteCmd>(tutorial.Value);
}

} // namespace

void DevMenuSrOptions::Register() {
    [[maybe_unused]] static DevMenuSrOptions options;
}

DevMenuSrOptions::DevMenuSrOptions() {
    DebugOptions::Category("Rhythm game data")
        .Option("RhythmGamePerformanceId", RhythmGamePerformanceId)
        .Button("GoToRhythmGame", [this] { GoToRhythmGame(); });

    DebugOptions::Category("General")
        .Button("Restart", AndHide([] { RequestRestart::Send(LoginMethod::DeviceId); }))
        .Button("GoToHub", AndHide([] { Resolve<ISceneFlow>().TransitTo(GameScene::Hub); }))
        .Button("GoToWorldMap", AndHide([] { Resolve<ISceneFlow>().TransitTo(GameScene::WorldMap); }));

    DebugOptions::Category("Tutorial Update").Button("MarkALLTutorialsAsComplete", MarkALLTutorialsAsComplete);

    const auto endWithStars = [](int stars) {
        return AndHide([stars] { MessageBroker::Publish(EndWithStarsRequest{stars}); });
    };
    DebugOptions::Category("Rhythm game results")
        .Option("Score", Score)
        .Option("EndWithHighScoreTag", EndWithHighScoreTag)
        .Option("EndWithFullComboTag", EndWithFullComboTag)
        .Option("EndWithFullPerfectTag", EndWithFullPerfectTag)
        .Button("EndWithScore", AndHide([this] { MessageBroker::Publish(EndWithScoreRequest{Score}); }))
        .Button("EndWith_1_Star", endWithStars(1))
        .Button("EndWith_2_Stars", endWithStars(2))
        .Button("EndWith_3_Stars", endWithStars(3))
        .Button("EndWith_4_Stars", endWithStars(4))
        .Button("EndWith_5_Stars", endWithStars(5))
        .Button("EndWithTags", AndHide([this] {
                    MessageBroker::Publish(
                        EndWithTagsRequest{EndWithHighScoreTag, EndWithFullComboTag, EndWithFullPerfectTag});
                }));

    DebugOptions::Category("Performer Reveal")
        .Option("PerformerRevealCsv", PerformerRevealCsv)
        .Button("OpenPerformerReveal", [this] { OpenPerformerReveal(); });
}

void DevMenuSrOptions::GoToRhythmGame() const {
    if (!StaticData::Instance().PerformanceById.contains(RhythmGamePerformanceId))
        return Log.Error("Cannot find performance id: '{0}'", RhythmGamePerformanceId);
    RunCmd<LoadPerformanceCmd>(RhythmGamePerformanceId, IdsOf(InventoryReadWrapper::GetDefaultPerformers()));
    DebugOptions::HidePanel();
}

void DevMenuSrOptions::OpenPerformerReveal() const {
    if (PerformerRevealCsv.empty())
        return Log.Debug("Performer Reveal CSV cannot be empty");
    PerformerRevealState state;
    for (const std::string_view piece : Split(PerformerRevealCsv, ",")) {
        const auto id = ParseNumber<int>(Trim(piece));
        if (!id)
            return;
        state.Performers.push_back(*id);
    }
    Resolve<IPopups>().Open(PopupType::PerformerRevealPopup, state);
    DebugOptions::HidePanel();
}

} // namespace backline
