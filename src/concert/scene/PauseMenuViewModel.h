#pragma once

#include "concert/scene/ConcertStates.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// A paused concert. A volume takes effect once its slider has come to rest, even if the popup has closed by then.
class PauseMenuViewModel : public UiViewModelWithState<PauseMenuState> {
    BACKLINE_TYPE(UiViewModel);

public:
    /// From 0 to 100.
    FloatProperty MusicProgress;
    FloatProperty SFXProgress;
    BoolProperty IsMusicEnabled;
    BoolProperty IsAudioEnabled;
    BoolProperty ExitButtonIsVisible;

    void Resume() { CloseThen(CurrentState.ResumeCallback); }
    void EndConcert() { CloseThen(CurrentState.EndConcertCallback); }

protected:
    void Initialize(const UserReadGuard&) override;
    void OnDispose() override { _saveTimer.Detach(); }

private:
    void ShowMuting();
    void OnSliderMoved();
    void CloseThen(std::function<void()> callback);

    Subscription _saveTimer;
};

} // namespace backline
