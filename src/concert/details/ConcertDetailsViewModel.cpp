/*
 * Fills in the details of a concert and its song, and decides where the player goes next. A
 * derived form calls ShowConcert, which publishes the details and remembers the concert's id;
 * GoToPerformerEdit then uses that id. The first concert's tutorial launches the concert directly,
 * the second opens the loadout with a preset band, and otherwise the loadout opens without one.
 * ShowConcert therefore has to come before any attempt to leave for the performance.
 */
#include "concert/details/ConcertDetailsViewModel.h"

#include "backend/telemetry/ConcertEvents.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/loadout/BandLoadoutState.h"
#include "concert/loadout/OpeningBand.h"
#include "concert/rewards/RewardsHelper.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/narrative/NarrativeTriggerHelper.h"
#include "model/rules/KnownIds.h"
#include "model/rules/SongGenreHelper.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "ui/tutorial/TutorialRules.h"
#include "ui/views/View.h"

namespace backline {
namespace {

using enum CharacterRole;
constexpr std::array FirstConcertBandOrder{Bassist, Drummer, Vocals, Guitarist};
constexpr int FirstConcertStartStep = 4;

bool IsInTutorial(TutorialName tutorial) {
    // The read guard ends with this function, so the caller does not hold it while opening a form
    // or running commands.
    const auto user = AppModel::ReadUser();
    return user.Tutorial().IsEnabled && user.Tutorial().IsArmed(tutorial);
}

} // namespace

BACKLINE_MEMBERS(ConcertDetailsViewModel, RecommendGenres, ConcertName, LocationName, ArtistName, SongImage, SongName,
                 SongGenre, EnergyCost, RecommendedPower, IsTutorialActive, Rewards, FirstConcertTutorial,
                 SecondConcertTutorial, GoToPerformerEdit, GoToHub);
BACKLINE_MEMBERS(ConfirmStageViewModel);
BACKLINE_MEMBERS(ConcertOverlayViewModle);
BACKLINE_VIEW(ConfirmStageView, View<ConfirmStageViewModel>);
BACKLINE_VIEW(ConcertOverlayView, View<ConcertOverlayViewModle>);

void ConcertDetailsViewModel::AnnounceVisit(const UserReadGuard& user, int performanceId) {
    RunCmd<SendConcertInfoViewEventCmd>(performanceId);
    NarrativeTriggerHelper::HandlePerformanceEnterTrigger(user, performanceId);
}

void ConcertDetailsViewModel::Initialize(const UserReadGuard& user) {
    IsTutorialActive.Set(TutorialRules::IsLeadingToConcert(user));
}

const PerformanceDescription& ConcertDetailsViewModel::ShowConcert(int performanceId) {
    // An unknown id throws here, before the remembered id or a property has changed. The song's
    // lookup comes later, after the concert's own numbers are set.
    const PerformanceDescription& concert = StaticData::Instance().PerformanceById.at(performanceId);
    _performanceId = performanceId;
    EnergyCost.Set(concert.EnergyCost);
    RecommendedPower.Set(concert.RecommendedPower);
    RecommendGenres.Set(GenreRecommendViewModel::TastesOf(concert.CrowdInfo));

    const SongDetails& song = StaticData::Instance().SongDetailsById.at(concert.SongId);
    ArtistName.SetLocalized(song.ArtistKey);
    SongName.SetLocalized(song.NameKey);
    SongGenre.SetLocalized(SongGenreHelper::SubGenreIconInjectedLocString(song.Genre));
    SongImage.Set(song.Id);
    return concert;
}

void ConcertDetailsViewModel::GoToPerformerEdit() {
    // This tutorial has no loadout step, so neither the form nor OnLeavingForLoadout is reached.
    if (IsInTutorial(TutorialName::FirstConcert))
        return LaunchFirstConcert();

    BandLoadoutState loadout{.PerformanceId = _performanceId, .CurrentLocationName = LocationName.Value()};
    // The preset band replaces the player's choice in the state that the form receives. The
    // location name goes along as the text already shown.
    if (IsInTutorial(TutorialName::SecondConcert))
        loadout.DefaultPerformersSelected = {KnownIds::SecondConcertBand.begin(), KnownIds::SecondConcertBand.end()};
    else
        OnLeavingForLoadout();
    Resolve<IForms>().Open(FormType::BandLoadoutForm, loadout);
}

void ConcertDetailsViewModel::LaunchFirstConcert() {
    // The level takes some frames to load, and a second tap in that time would pay again.
    if (std::exchange(_isLaunching, true))
        return;
    // The temporary read guard is released at the end of this statement, before the commands below
    // run.
    const auto band = FirstOfEachRole(AppModel::ReadUser().Inventory().Performers(), FirstConcertBandOrder);
    // The hook runs ahead of both commands, so a derived form can wind down before the load
    // begins.
    OnLaunching();
    RunCmd<MarkTutorialStepAsCompletedCmd>(TutorialName::FirstConcert, FirstConcertStartStep);
    MakeCmd<LoadPerformanceCmd>(_performanceId, IdsOf(band))
        ->IfError(Guard([this](const Exception& error) {
            // A failed load lowers the flag so that the player can try again. After a success it
            // stays raised, and this view model does not launch a second time.
            _isLaunching = false;
            ShowLaunchError(error);
        }))
        .Execute();
}

void ConcertDetailsViewModel::GoToHub() {
    Resolve<ISceneFlow>().TransitTo(GameScene::Hub);
}

void ConfirmStageViewModel::Initialize(const UserReadGuard& user) {
    // The concert is fixed by the state, so the visit is announced here and not in Refresh, where
    // later refreshes would report it again.
    AnnounceVisit(user, CurrentState.PerformanceId);
    Base::Initialize(user);
    ConcertName.Set(CurrentState.CurrentConcertName);
    LocationName.Set(CurrentState.CurrentLocationName);
}

void ConfirmStageViewModel::Refresh(const UserReadGuard& user) {
    // Showing the concert also returns its description, which names the chest whose contents are
    // previewed as rewards.
    const PerformanceDescription& concert = ShowConcert(CurrentState.PerformanceId);
    Rewards.Set(RewardsHelper::ToViewModel(user.Inventory().ChestContentByItemId(concert.PreviewChestItemId)));
}

} // namespace backline
