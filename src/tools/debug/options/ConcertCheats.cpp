/*
 * Starts concerts, adjusts or ends the running one, and submits battle scores. The three ways to
 * end a concert only publish a request carrying the chosen values, so they need no reference to
 * the concert. Where an id comes from an option, it is looked up in the static data before any
 * command is made.
 */
#include "tools/debug/options/ConcertCheats.h"

#include "backend/concerts/ResultCmds.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/loadout/BandLoadoutState.h"
#include "concert/run/EndRequests.h"
#include "concert/run/RhythmGameController.h"
#include "concert/scene/ConcertStates.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/KnownIds.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Inventory.h"
#include "platform/base/ServiceContainer.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/debug/DebugOptions.h"
#include "tools/debug/options/DebugLog.h"

namespace backline {

void ConcertCheats::UpdateRhythmData() const {
    // With no concert in the scene the press does nothing, and the option keeps its value for a
    // later one.
    if (auto* concert = Scenes::FindFirst<RhythmGameController>())
        concert->SetTimeToCross(TimeToCrossTheLane);
}

void ConcertCheats::GoToRhythmGame() const {
    // An unknown id returns before the command, so the panel stays open for another.
    if (!StaticData::Instance().PerformanceById.contains(RhythmGamePerformanceId))
        return DebugLog.Error("Cannot find performance id: '{0}'", RhythmGamePerformanceId);
    RunCmd<LoadPerformanceCmd>(RhythmGamePerformanceId, IdsOf(InventoryReadWrapper::GetDefaultPerformers()));
    DebugOptions::HidePanel();
}

void ConcertCheats::ShowBandLoadoutScreen() {
    constexpr int HeadlinerSongId = 4;
    BandLoadoutState state{
        .PerformanceId = 1,
        .DefaultPerformersSelected = {KnownIds::SecondConcertBand.begin(), KnownIds::SecondConcertBand.end()}};
    const auto songs = AppModel::ReadUser().Inventory().Songs();
    // A player who does not own the song gets the form with the headliner left at its default.
    if (const auto song = std::ranges::find(songs, HeadlinerSongId, &Song::Id); song != songs.end())
        state.DefaultSongsSelected.Headliner = *song;
    Resolve<IForms>().Open(FormType::BandLoadoutForm, state);
}

void ConcertCheats::AskAboutLowBandPower() {
    // Takes back an earlier choice not to be asked again.
    Resolve<ILocalSettings>().SetDontAskAgainAboutLowBandPower(false);
}

void ConcertCheats::EndWithScore() const {
    MessageBroker::Publish(EndWithScoreRequest{Score});
}

void ConcertCheats::EndWithStars(int stars) {
    MessageBroker::Publish(EndWithStarsRequest{stars});
}

void ConcertCheats::EndWithTags() const {
    MessageBroker::Publish(EndWithTagsRequest{EndWithHighScoreTag, EndWithFullComboTag, EndWithFullPerfectTag});
}

void ConcertCheats::TestSubmitBattleScore() const {
    // An unknown battle ends the operation without a log line.
    if (!FindById(StaticData::Instance().BattleOfTheBandsScoringDataList, BattleId))
        return;
    // The earlier high score is read before the command runs, since afterwards it could already be
    // the new one. With 500 stored and a `BattleScore` of 800, the form is told 800 as the result
    // and 500 as the previous best.
    const BattleOfTheBandsEndState state{.BattleId = BattleId,
                                         .GameResult = {.Score = BattleScore},
                                         .PrevHighScore =
                                             AppModel::ReadUser().BattleOfTheBands().GetBattleScore(BattleId),
                                         .SubmitCmd = MakeCmd<SubmitBattleOfTheBandsResultCmd>(BattleId, BattleScore)};
    // The form receives this same command, already started, and not a second one.
    state.SubmitCmd->Execute();
    Resolve<IForms>().Open(FormType::BattleOfTheBandsEndForm, state);
    DebugOptions::HidePanel();
}

} // namespace backline
