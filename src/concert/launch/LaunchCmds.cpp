/*
 * Prepares a concert and enters its scene. A launch command looks up its concert, builds the start
 * info and passes it to Launch with a command that is held back. Launch fills in the band, loads
 * and parses the level, and checks that there is a vocalist; only then does Start run the held
 * command and the one that readies the song's audio and changes scene. Failures on the way are
 * logged and end the command through Fail.
 */
#include "concert/launch/LaunchCmds.h"

#include "backend/concerts/StartCmds.h"
#include "concert/scene/ConcertStates.h"
#include "core/content/AssetBundlesManager.h"
#include "model/contracts/IAudioProducer.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/KnownIds.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Inventory.h"
#include "platform/base/ServiceContainer.h"
#include "ui/viewmodels/Properties.h"

namespace backline {
namespace {

constexpr int BeginnerXp = 1;

std::vector<PerformerPtr> BandOf(const std::vector<int>& performerIds) {
    const auto user = AppModel::ReadUser();
    std::vector<PerformerPtr> band;
    for (const int id : performerIds) {
        const PerformerPtr owned = user.Inventory().PerformerById(id);
        // A performer that the user does not own still plays, with beginner's experience. The band
        // keeps the order of the ids.
        band.push_back(owned ? owned : std::make_shared<const Performer>(id, BeginnerXp));
    }
    return band;
}

/// Throws for a band without a vocalist, or with a performer that the static data lacks.
VoiceGender VoiceOf(const std::vector<PerformerPtr>& band) {
    std::optional<VoiceGender> voice;
    for (const PerformerPtr& performer : band) {
        // The first vocalist's voice wins. The loop runs on and asks for the role first, so every
        // performer is looked up even after the voice is found.
        if (performer->Role() == CharacterRole::Vocals && !voice)
            voice = performer->VoiceIndex();
    }
    if (!voice)
        Throw(ExceptionType::InvalidOperation, "Cannot start a concert without a vocalist");
    return *voice;
}

} // namespace

void ShowLaunchError(const Exception& error) {
    // The error keeps its type; its message is wrapped in the localized launch text.
    ErrorReceived::Send(ErrorType::GameEvent, Exception(error.Type(), Localize("launch-failed", error.Message())));
}

std::vector<int> IdsOf(const std::vector<PerformerPtr>& band) {
    std::vector<int> ids;
    std::ranges::transform(band, std::back_inserter(ids), &Performer::Id);
    return ids;
}

void LaunchCmd::Launch(RhythmGameStartInfo startInfo, const std::string& levelName, CmdPtr payment) {
    _startInfo = std::move(startInfo);
    // The callers leave the performers out of the start info, so they are filled in here from the
    // ids given to the constructor.
    _startInfo.Performers = BandOf(_performerIds);

    // The level name is captured by copy because the callback may outlive the argument, which for
    // a battle is a temporary string.
    const auto onLevelLoaded = [this, levelName, payment](const std::shared_ptr<TextAsset>& level) {
        if (!level)
            return LogAndFail(Exception("Error. Rhythm game level name not found in resources:" + levelName));
        try {
            _startInfo.LevelInfo = RhythmGameLevelInfo::Parse(level->Text);
            // Called only for its exception. Together with the parsing it must stay ahead of
            // Start, so that an unplayable level or band fails before the payment command runs.
            VoiceOf(_startInfo.Performers);
        } catch (const Exception& unplayable) {
            return LogAndFail(unplayable);
        }
        Start(payment);
    };
    AssetBundlesManager::Load<TextAsset>(levelName, Step(onLevelLoaded)).Detach();
}

void LaunchCmd::Start(const CmdPtr& payment) {
    // The payment is started but not waited for: the loading below does not depend on its outcome.
    payment->Execute();
    // The start info is moved out, so Start can run only once for each Launch.
    MakeCmd<LoadPerformanceWithStartInfoCmd>(std::move(_startInfo))
        ->IfOk(Step([this] { Succeed(); }))
        .IfError(Step([this](const Exception& error) { LogAndFail(error); }))
        .Execute();
}

void LaunchCmd::LogAndFail(const Exception& error) {
    _log.Error(error.Message());
    Fail(error);
}

LoadPerformanceCmd::LoadPerformanceCmd(int performanceId, std::vector<int> performers)
    : LaunchCmd(Logger("LoadPerformanceCmd"), std::move(performers)), _performanceId(performanceId) {}

void LoadPerformanceCmd::Execute() {
    Notifier.OnStarting();
    const StaticData& data = StaticData::Instance();
    const auto* concert = data.PerformanceById.Find(_performanceId);
    if (!concert)
        return LogAndFail(Exception(Format("Cannot start performance with id {0}", _performanceId)));

    // The start command is only made here; Launch keeps it until the level has passed its checks.
    Launch(
        {.PerformanceId = _performanceId,
         .Performance = *concert,
         .CrowdInfo = concert->CrowdInfo,
         .PerformanceDifficulty = concert->Difficulty,
         .SongId = concert->SongId,
         .GestureWeights = std::map<RhythmGameGesture, float>(data.GestureWeights.begin(), data.GestureWeights.end()),
         .StartTime = concert->StartTime,
         .EndTime = concert->EndTime,
         .TimeToCross = concert->FretTime},
        concert->RhythmGameLevelName, MakeCmd<StartPerformanceCmd>(_performanceId));
}

LoadFlashbackCmd::LoadFlashbackCmd()
    : LoadPerformanceCmd(KnownIds::FlashbackConcert, IdsOf(InventoryReadWrapper::GetFlashbackPerformers())) {}

LoadBattleOfTheBandsPerformanceCmd::LoadBattleOfTheBandsPerformanceCmd(int battleId, std::vector<int> performers)
    : LaunchCmd(Logger("LoadBattleOfTheBandsPerformanceCmd"), std::move(performers)), _battleId(battleId) {}

void LoadBattleOfTheBandsPerformanceCmd::Execute() {
    Notifier.OnStarting();
    const StaticData& data = StaticData::Instance();
    const auto* battle = FindById(data.BattleOfTheBandsScoringDataList, _battleId);
    if (!battle)
        return LogAndFail(Exception(Format("Cannot start battle with id {0}", _battleId)));
    // The battle's scoring data only names its concert, so a second lookup is needed, and either
    // one can fail the command.
    const auto* concert = FindById(data.BattleOfTheBandsPerformances, battle->PerformanceId);
    if (!concert)
        return LogAndFail(Exception(Format("Cannot start battle with performance id {0}", battle->PerformanceId)));

    // Read before the concert starts, so it is the score to beat and not one from this run.
    const int previousBest = AppModel::ReadUser().BattleOfTheBands().GetBattleScore(_battleId);
    // `PerformanceId` holds the battle's id here, the same value as `BattleId`; the concert itself
    // travels in `BattlePerformance`. The level name gets its extension here, while an ordinary
    // concert's name is used as it stands.
    Launch({.PerformanceId = _battleId,
            .CrowdInfo = concert->CrowdInfoData,
            .PerformanceDifficulty = concert->Difficulty,
            .SongId = concert->SongId,
            .IsBattleOfTheBands = true,
            .BattlePerformance = *concert,
            .BattleId = _battleId,
            .PreviousBattleScore = previousBest,
            .StartTime = concert->StartTime,
            .EndTime = concert->EndTime,
            .TimeToCross = concert->FretTime},
           concert->RhythmLevelName + ".json", MakeCmd<StartBattleOfTheBandsPerformanceCmd>(_battleId));
}

// The info is shared and constant, so the scene state can hold it without a copy.
LoadPerformanceWithStartInfoCmd::LoadPerformanceWithStartInfoCmd(RhythmGameStartInfo startInfo)
    : _startInfo(std::make_shared<const RhythmGameStartInfo>(std::move(startInfo))) {}

void LoadPerformanceWithStartInfoCmd::Execute() {
    Notifier.OnStarting();
    // The fade goes up before the audio loads, so each failure from here on has to go through
    // Abandon, which takes it down again.
    Resolve<ISceneFlow>().ActivateFade();
    const auto enter = Step([this] {
        Resolve<ISceneFlow>().TransitTo(GameScene::RhythmGame, RhythmGameState{_startInfo});
        Succeed();
    });
    try {
        // Errors come by two routes, thrown at once, as VoiceOf does without a vocalist, or handed
        // to the callback later. Both end in Abandon, and the scene changes only when `enter` is
        // called.
        Resolve<IAudioProducer>().InitializeSong(_startInfo->SongId, VoiceOf(_startInfo->Performers), enter,
                                                 Step([this](const Exception& error) { Abandon(error); }));
    } catch (const Exception& error) {
        Abandon(error);
    }
}

void LoadPerformanceWithStartInfoCmd::Abandon(const Exception& error) {
    Logger("LoadPerformanceWithStartInfoCmd").Error(error.Message());
    Resolve<ISceneFlow>().DeactivateFade();
    Fail(error);
}

void UnloadPerformanceCmd::Execute() {
    Notifier.OnStarting();
    Resolve<IAudioProducer>().UnloadAudioBanksBySongId(_songId);
    Succeed();
}

} // namespace backline
