#pragma once

#include "concert/cards/PerformanceSummaryViewModel.h"
#include "concert/details/ConcertDetailsViewModel.h"
#include "concert/details/SongPreview.h"

namespace backline {

class DifficultySelectButtonViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    struct PerformanceSelectButtonData {
        backline::PerformanceSummary PerformanceSummary;
        std::function<void(const backline::PerformanceSummary&)> ClickCallback;
    };

    std::shared_ptr<PerformanceSummaryViewModel> DifficultySummary = MakeViewModel<PerformanceSummaryViewModel>();
    BoolProperty IsSelected;
    /// 1 when locked.
    IntProperty LockedState;

    void Set(const PerformanceSelectButtonData& data);
    void SetSelectedState(bool isSelected) { IsSelected.Set(isSelected); }
    void OnDifficultySelected();

private:
    PerformanceSelectButtonData _data;
};

/// One song in one city. The player picks its difficulty while the song's preview plays.
class ConcertGroupDetailsViewModel : public WithState<ConcertDetailsViewModel, ConcertGroupDetailsState> {
    BACKLINE_TYPE(ConcertDetailsViewModel);

public:
    ObservableList<DifficultySelectButtonViewModel> DifficultyButtons;
    /// The game keeps no record of these feats, so they stay false.
    BoolProperty ShowHighScoreTag;
    BoolProperty ShowFullComboTag;
    BoolProperty ShowFullPerfectTag;

    void OnDifficultySelected(const PerformanceSummary& summary);

protected:
    void Initialize(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    void IsClosing() override { StopMusic(); }
    /// A change of scene takes the form away without closing it.
    void OnDispose() override { _preview.Stop(); }
    /// The preview's beats would feed the concert's clock.
    void OnLaunching() override { StopMusic(); }
    void OnLeavingForLoadout() override { GoBack(); }

private:
    void StopMusic();

    PerformanceSummary _selected;
    SongPreview _preview;
};

} // namespace backline
