#pragma once

#include "concert/cards/GenreRecommendViewModel.h"
#include "concert/details/ConcertDetailsStates.h"
#include "concert/rewards/RewardViewModel.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// What the forms that present a concert before its band is chosen have in common.
class ConcertDetailsViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<GenreRecommendViewModel> RecommendGenres;
    StringProperty ConcertName;
    StringProperty LocationName;
    StringProperty ArtistName;
    /// The song's id.
    IntProperty SongImage;
    StringProperty SongName;
    StringProperty SongGenre;
    IntProperty EnergyCost;
    IntProperty RecommendedPower;
    BoolProperty IsTutorialActive;
    ObservableList<RewardViewModel> Rewards;
    std::shared_ptr<TutorialViewModel> FirstConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();

    /// Goes on to the band loadout. The first two concerts' tutorials choose the band themselves.
    void GoToPerformerEdit();
    void GoToHub();

protected:
    /// Tells the telemetry and the story that the player is looking at this concert.
    static void AnnounceVisit(const UserReadGuard& user, int performanceId);

    void Initialize(const UserReadGuard& user) override;
    const PerformanceDescription& ShowConcert(int performanceId);

    /// Before the first concert's tutorial starts its concert from here.
    virtual void OnLaunching() {}
    /// Before the loadout opens, outside the tutorials.
    virtual void OnLeavingForLoadout() {}

private:
    void LaunchFirstConcert();

    int _performanceId = 0;
    bool _isLaunching = false;
};

/// One concert, by its id.
class ConfirmStageViewModel : public WithState<ConcertDetailsViewModel, ConfirmStageState> {
    BACKLINE_TYPE(ConcertDetailsViewModel);

protected:
    void Initialize(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
};

/// A placeholder that nothing opens.
class ConcertOverlayViewModle : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

protected:
    void Initialize(const UserReadGuard&) override { Title.Set("ConcecrtOverlay"); }
};

} // namespace backline
