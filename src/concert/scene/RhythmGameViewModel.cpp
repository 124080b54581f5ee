/*
 * Carries a concert's scene from its start record to the scene that follows. Initialize publishes
 * the record, the venue, the band and the tutorial flags; the run answers through OnFinished or
 * OnSongFailed, and a pause comes in through OpenPauseMenu. The ways out of their screens meet in
 * PlayExitAndGoToScene, which stores the destination and triggers the exit sequence, and Exit then
 * makes the transition through Leave. A ReturnScene in the start record overrides the chosen
 * destination and keeps the tutorials quiet.
 */
#include "concert/scene/RhythmGameViewModel.h"

#include "backend/concerts/ResultCmds.h"
#include "backend/telemetry/ConcertEvents.h"
#include "concert/launch/LaunchCmds.h"
#include "model/contracts/IAudioProducer.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "model/user/AppModel.h"
#include "model/user/SagaMap.h"
#include "model/user/Tutorial.h"
#include "platform/base/Ranges.h"
#include "platform/reactive/MessageBroker.h"
#include "ui/ratings/RatingsPrompt.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"RhythmGameViewModel"};

// A concert's own venue comes before a battle's, and Paris stands in when the record has neither.
int VenueOf(const RhythmGameStartInfo& start) {
    if (start.Performance)
        return start.Performance->VenueType;
    return start.BattlePerformance ? start.BattlePerformance->Venue : static_cast<int>(PerformanceVenueType::Paris);
}

bool HasFlick(const LaneInformation& lane) {
    return Contains(lane.Items, RhythmGameGesture::Flick, &ItemInformation::Type);
}

// Needs a record with a Performance, since value() throws without one. The event carries the stars
// of this run and the better of those and the saved ones: 2 now against 3 saved sends 2 and 3.
void ReportConcertEnded(const RhythmGameStartInfo& start, const RhythmGameResultSummary& result,
                        const std::optional<std::vector<RewardedItem>>& rewards) {
    const PerformanceDescription& concert = start.Performance.value();
    const int stars = PerformanceProgressHelper::GetStarCount(concert, result.Score);
    const int savedStars =
        StarRules::StarsOfPerformance(AppModel::ReadUser().SagaMap().PerformancesProgress, concert.Id);
    // One chest per star from the front of the list: two stars take the first two ids, and a
    // shorter list gives what it has.
    const auto chests = concert.ChestItemIds | std::views::take(stars);
    int totalPower = 0;
    for (const PerformerPtr& performer : start.Performers)
        totalPower += performer->TotalPower();

    RunCmd<SendConcertEndedEventCmd>(concert.Id, result.Score, stars, std::max(stars, savedStars),
                                     std::vector<std::string>(chests.begin(), chests.end()), rewards,
                                     concert.RecommendedPower, totalPower, result.HitCountByType, result.HighestCombo);
}

} // namespace

BACKLINE_MEMBERS(RhythmGameViewModel, InitializationInfo, Performers, IsFinished, ShowBlur, VenueId, ResumeTrigger,
                 ResumeFromFailTrigger, EndConcertTrigger, FlashbackConcertTutorial, FirstConcertTutorial,
                 FlickGestureTutorial, ShowGestureTutorial, ShowFlickTutorial, OptimizeForPerformance,
                 IsBattleOfTheBands, OnFinished, OnSongFailed, OpenPauseMenu, CheckGestureTutorial, Exit, GoToWorldMap,
                 GoToHub);
BACKLINE_VIEW(RhythmGameView, SceneView<RhythmGameViewModel>);

void RhythmGameViewModel::Initialize(const UserReadGuard& user) {
    const RhythmGameStartInfo& start = StartInfo();
    IsBattleOfTheBands.Set(start.IsBattleOfTheBands);
    const auto& highScores = user.SagaMap().HighScore;
    // Without an earlier score the optional stays empty, which the result form can tell apart from
    // a best of zero.
    if (start.IsBattleOfTheBands)
        _prevHighScore = start.PreviousBattleScore;
    else if (const auto best = highScores.find(start.PerformanceId); best != highScores.end())
        _prevHighScore = best->second;
    VenueId.Set(VenueOf(start));

    // A run with a ReturnScene has its tutorials dormant, and isArmed below answers false for it
    // as well, so none of the tutorial exceptions in this class apply to it.
    for (const auto& tutorial : {FlashbackConcertTutorial, FirstConcertTutorial, FlickGestureTutorial})
        tutorial->IsDormant = start.ReturnScene.has_value();
    const auto isArmed = [&](TutorialName tutorial) { return !start.ReturnScene && user.Tutorial().IsArmed(tutorial); };
    _isFlashbackTutorial = isArmed(TutorialName::Flashback);
    _isFirstConcertTutorial = isArmed(TutorialName::FirstConcert);
    // The second concert counts although it has no tutorial view model here. The flick tutorial
    // does not count, so it neither hides the exit button nor mutes errors.
    _isInTutorial = _isFlashbackTutorial || _isFirstConcertTutorial || isArmed(TutorialName::SecondConcert);

    // The previous score and the tutorial flags are settled before this starts the run, because
    // the handlers of its outcome read them.
    InitializationInfo.Set(CurrentState.StartInfo);
    Performers.Set(start.Performers | std::views::transform([](const PerformerPtr& performer) {
                       return PerformerViewModel::Data{PerformerUsageType::Performance, performer};
                   }));
    Resolve<IAudioProducer>().SetFlowState(FlowState::Performance);
    OptimizeForPerformance.Set(AppModel::IsLowEndDevice());
}

void RhythmGameViewModel::OnEnable() {
    _singing =
        MessageBroker::Receive<PerformerSingingState>().Subscribe(Guard([this](const PerformerSingingState& marker) {
            // Goes through the whole band, so two performers who share a role both change.
            for (int i = 0; i < Performers.Count(); ++i) {
                if (Performers[i]->Role.Value() == marker.Role)
                    Performers[i]->SetSingingStatus(marker.IsSinging);
            }
        }));
}

// Stops the music and counts the play for the ratings prompt, then takes one of three ways. A
// battle and a concert with SubmitResult set each submit their score and open a form. Anything
// else submits nothing, so it is reported without rewards if it has a Performance, and leaves with
// no form.
void RhythmGameViewModel::OnFinished(const RhythmGameResultSummary& summary) {
    Log.Info("Finished rhythm game with the score: {0}", summary.Score);
    Resolve<IAudioProducer>().StopAllSongs();
    if (_isFlashbackTutorial)
        FlashbackConcertTutorial->MarkTutorialAsCompleted();
    const General& settings = StaticData::Instance().GeneralSettings;
    RatingsPrompt::CountOccasion(settings.RPSongsPlayedKey, settings.RatingsPromptSongsPlayed);

    const RhythmGameStartInfo& start = StartInfo();
    if (start.IsBattleOfTheBands)
        return FinishBattle(summary);
    if (start.Performance && start.Performance->SubmitResult)
        return FinishConcert(summary);

    if (start.Performance)
        ReportConcertEnded(start, summary, std::nullopt);
    PlayExitAndGoToScene(GameScene::Hub, {});
}

void RhythmGameViewModel::FinishBattle(const RhythmGameResultSummary& summary) {
    SetFormIsUp(true);
    const int battleId = StartInfo().BattleId;
    const auto submit = MakeCmd<SubmitBattleOfTheBandsResultCmd>(battleId, summary.Score);
    // Executed before the form opens, because the form's state promises a command that is already
    // under way.
    submit->Execute();
    Resolve<IForms>().Open(
        FormType::BattleOfTheBandsEndForm,
        BattleOfTheBandsEndState{battleId, summary, _prevHighScore, Band(), submit, LeaveCallback()});
}

// Takes the summary by value because the first concert may raise its score. The submission, the
// report and the form must then all use the raised one, so the change comes before any of them.
void RhythmGameViewModel::FinishConcert(RhythmGameResultSummary summary) {
    SetFormIsUp(true);
    const PerformanceDescription& concert = *StartInfo().Performance;
    // The story cannot go on without a star.
    if (_isFirstConcertTutorial)
        summary.Score = std::max(summary.Score, PerformanceProgressHelper::GetPointsForStars(concert, 1));

    const auto submit = MakeCmd<SubmitPerformanceResultCmd>(concert.Id, summary.Score);
    // The reply may come after the player has left, so the report does not depend on the scene.
    submit->IfOk<SubmitPerformanceResultCmd>(
        [start = CurrentState.StartInfo, summary](SubmitPerformanceResultCmd& cmd) {
            ReportConcertEnded(*start, summary, cmd.SubmitResultRewards);
        });
    if (_isInTutorial)
        submit->MuteErrors();
    // The reply handler and the muting are attached first, so that even an immediate reply finds
    // them in place.
    submit->Execute();
    Resolve<IForms>().Open(
        FormType::PerformanceEndBookendForm,
        PerformanceEndBookendState{concert.Id, summary, _prevHighScore, Band(), submit, LeaveCallback()});
}

void RhythmGameViewModel::OnSongFailed(const RhythmGameFailInfo& failInfo) {
    Log.Info("OnSongFailed");
    SetFormIsUp(true);
    // Quitting plays the exit sequence, resuming carries on with the same run, and retrying
    // launches the concert anew.
    Resolve<IForms>().Open(
        FormType::PerformanceFailForm,
        PerformanceFailState{.FailInfo = failInfo,
                             .PerformerIdsAndRoles = Band(),
                             .QuitPerformanceCallback = LeaveCallback(),
                             .ResumePerformanceCallback = Guard([this] { ResumePerformanceFromFail(); }),
                             .RetryPerformanceCallback = Guard([this] { Retry(); })});
}

// Launches the concert again from the id and the performers in the start record, so nothing of the
// failed run is reused.
void RhythmGameViewModel::Retry() {
    MakeCmd<LoadPerformanceCmd>(StartInfo().PerformanceId, IdsOf(StartInfo().Performers))
        ->IfError(ShowLaunchError)
        // The fail form has closed by now, and the stage behind it offers no way on.
        .IfError(Guard([this](const Exception&) { PlayExitAndGoToScene(GameScene::WorldMap, {}); }))
        .Execute();
}

void RhythmGameViewModel::ResumePerformanceFromFail() {
    // The form flags come down before the trigger, so the blur is already off when the run picks
    // up again.
    SetFormIsUp(false);
    ResumeFromFailTrigger.Set();
}

void RhythmGameViewModel::OpenPauseMenu() {
    // Pausing sets neither IsFinished nor the blur, so resuming only needs its trigger, unlike the
    // return from a fail.
    Resolve<IPopups>().Open(
        PopupType::PauseMenuPopup,
        PauseMenuState{.ResumeCallback = Guard([this] { ResumeTrigger.Set(); }),
                       .EndConcertCallback = Guard([this] { PlayExitAndGoToScene(GameScene::WorldMap, {}); }),
                       .ExitButtonIsVisible = !_isInTutorial});
}

void RhythmGameViewModel::CheckGestureTutorial() {
    if (StartInfo().ReturnScene)
        return;
    // The gesture tutorial shows whatever the level holds, the flick part only if at least one
    // lane has a flick.
    ShowGestureTutorial.Set(true);
    ShowFlickTutorial.Set(std::ranges::any_of(StartInfo().LevelInfo.Lanes, HasFlick));
}

void RhythmGameViewModel::PlayExitAndGoToScene(GameScene scene, std::any state) {
    RunCmd<UnloadPerformanceCmd>(StartInfo().SongId);
    // The destination must be stored before EndConcertTrigger is set, since the end of the exit
    // sequence calls Exit, which reads it.
    _nextScene = scene;
    _nextSceneState = std::move(state);
    ShowBlur.Set(false);
    EndConcertTrigger.Set();
}

LeaveConcertCallback RhythmGameViewModel::LeaveCallback() {
    return Guard([this](GameScene scene, std::any state) { PlayExitAndGoToScene(scene, std::move(state)); });
}

void RhythmGameViewModel::Exit() const {
    Leave(_nextScene, _nextSceneState);
}

void RhythmGameViewModel::GoToWorldMap() const {
    Leave(GameScene::WorldMap, {});
}

void RhythmGameViewModel::GoToHub() const {
    Leave(GameScene::Hub, {});
}

void RhythmGameViewModel::Leave(GameScene scene, const std::any& state) const {
    const auto& returnScene = StartInfo().ReturnScene;
    // A state belongs to the scene it was made for, so it is dropped when ReturnScene takes over:
    // a choice of Hub with a state becomes ReturnScene with an empty one.
    Resolve<ISceneFlow>().TransitTo(returnScene.value_or(scene), returnScene ? std::any() : state);
}

const RhythmGameStartInfo& RhythmGameViewModel::StartInfo() const {
    if (!CurrentState.StartInfo)
        Throw(ExceptionType::NullReference, "The concert's scene was opened without a concert");
    return *CurrentState.StartInfo;
}

std::vector<BandMember> RhythmGameViewModel::Band() const {
    std::vector<BandMember> band;
    for (const PerformerPtr& performer : StartInfo().Performers)
        band.push_back({performer->Id(), performer->Role()});
    return band;
}

// Moves both flags together. PlayExitAndGoToScene clears only the blur, so IsFinished stays true
// while the exit sequence plays after a result.
void RhythmGameViewModel::SetFormIsUp(bool isUp) {
    IsFinished.Set(isUp);
    ShowBlur.Set(isUp);
}

} // namespace backline
