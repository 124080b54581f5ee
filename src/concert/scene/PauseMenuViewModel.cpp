/*
 * Seeds two volume sliders from the saved settings and applies a moved slider after a short delay.
 * Each movement refreshes the mute indicators at once and replaces the pending timer, so a drag
 * ends in one save.
 */
#include "concert/scene/PauseMenuViewModel.h"

#include "model/contracts/ILocalSettings.h"
#include "platform/reactive/Scheduler.h"
#include "ui/audio/Volumes.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr double SaveDelay = 0.4;

void ApplyVolumes(float music, float effects) {
    const auto& settings = Resolve<ILocalSettings>();
    // The fraction is dropped for the comparison, so a slider at 70.6 leaves a setting of 70
    // alone.
    if (static_cast<int>(music) != settings.MusicVolumeValue())
        Volumes::SetMusic(music);
    if (static_cast<int>(effects) != settings.SfxVolumeValue())
        Volumes::SetEffects(effects);
}

} // namespace

BACKLINE_MEMBERS(PauseMenuViewModel, MusicProgress, SFXProgress, IsMusicEnabled, IsAudioEnabled, ExitButtonIsVisible,
                 Resume, EndConcert);
BACKLINE_VIEW(PauseMenuPopupView, View<PauseMenuViewModel>);

void PauseMenuViewModel::Initialize(const UserReadGuard&) {
    ExitButtonIsVisible.Set(CurrentState.ExitButtonIsVisible);
    const auto& settings = Resolve<ILocalSettings>();
    MusicProgress.Set(static_cast<float>(settings.MusicVolumeValue()));
    SFXProgress.Set(static_cast<float>(settings.SfxVolumeValue()));
    ShowMuting();
    // Subscribed after the sliders are seeded, so that opening the menu does not schedule a save.
    for (const FloatProperty* slider : {&MusicProgress, &SFXProgress})
        Disposable += slider->ValueChanged.Subscribe([this] { OnSliderMoved(); });
}

void PauseMenuViewModel::ShowMuting() {
    IsMusicEnabled.Set(Volumes::IsAudible(MusicProgress.Value()));
    IsAudioEnabled.Set(Volumes::IsAudible(SFXProgress.Value()));
}

void PauseMenuViewModel::OnSliderMoved() {
    ShowMuting();
    // Both values are bound by copy to a free function, so the timer can still fire after this
    // view model is gone.
    _saveTimer = Scheduler::Timer(SaveDelay, std::bind_front(ApplyVolumes, MusicProgress.Value(), SFXProgress.Value()));
}

void PauseMenuViewModel::CloseThen(std::function<void()> callback) {
    Close();
    if (callback)
        callback();
}

} // namespace backline
