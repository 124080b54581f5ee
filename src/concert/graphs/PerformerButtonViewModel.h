/*
 * Holds what a performer's button shows as observable properties and hands a press back through a
 * callback. `Set` has to come before the first press, since it supplies both the callback and the
 * id passed to it.
 */
#pragma once

#include "concert/graphs/SongCurve.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

enum class GraphButtonSelectionMode { Clear, Selected, Unselected };
BACKLINE_ENUM(GraphButtonSelectionMode, Clear, Selected, Unselected)

/// A performer's button, with the curve that they would add.
class PerformerButtonViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    struct Data {
        int Id = 0;
        SongCurve Curve;
        std::function<void(int id)> Pressed;
    };

    ObservableProperty<SongCurve> Curve;
    // `Set` leaves this alone, so new data does not clear an earlier mode.
    ObservableProperty<GraphButtonSelectionMode> SelectionStatus;
    BoolProperty EnableHint;
    std::shared_ptr<TutorialViewModel> FlashbackConcertTutorial = MakeViewModel<TutorialViewModel>();

    void Set(const Data& data);
    void ButtonPressed() const { _pressed(_id); }
    /// Also ends the hint.
    void SetSelectionMode(GraphButtonSelectionMode mode);
    void SetHintStatus(bool isShown) { EnableHint.Set(isShown); }

private:
    int _id = 0;
    std::function<void(int)> _pressed;
};

} // namespace backline
