#include "concert/scene/PauseMenuViewModel.h"

#include "model/contracts/IAudioProducer.h"
#include "model/contracts/ILocalSettings.h"
#include "platform/reactive/Scheduler.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr double SaveDelay = 0.4;
constexpr float Silence = 0.01f;
constexpr float VolumePerStep = 0.01f;

void ApplyVolumes(float music, float effects) {
    auto& settings = Resolve<ILocalSettings>();
    auto& audio = Resolve<IAudioProducer>();
    if (const int value = static_cast<int>(music); value != settings.MusicVolumeValue()) {
        audio.SetMusicVolume(music * VolumePerStep);
        settings.SetMusicVolumeValue(value);
    }
    if (const int value = static_cast<int>(effects); value != settings.SfxVolumeValue()) {
        audio.SetSfxVolume(effects * VolumePerStep);
        settings.SetSfxVolumeValue(value);
    }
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
    for (const FloatProperty* slider : {&MusicProgress, &SFXProgress})
        Disposable += slider->ValueChanged.Subscribe([this] { OnSliderMoved(); });
}

void PauseMenuViewModel::ShowMuting() {
    IsMusicEnabled.Set(MusicProgress.Value() >= Silence);
    IsAudioEnabled.Set(SFXProgress.Value() >= Silence);
}

void PauseMenuViewModel::OnSliderMoved() {
    ShowMuting();
    _saveTimer = Scheduler::Timer(SaveDelay, std::bind_front(ApplyVolumes, MusicProgress.Value(), SFXProgress.Value()));
}

void PauseMenuViewModel::CloseThen(std::function<void()> callback) {
    Close();
    if (callback)
        callback();
}

} // namespace backline
