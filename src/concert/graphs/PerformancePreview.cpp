/*
 * Moves a post-processing look in and out for a preview, and raises events that shift the audio
 * focus. `Activate` only starts a delay, and the look begins to change when that runs out.
 * `Deactivate` calls off the delay and takes back a look that had begun, while `Kill` clears it
 * without a transition.
 */
#include "concert/graphs/PerformancePreview.h"

#include "platform/reactive/Scheduler.h"
#include "platform/render/PostProcessingVolume.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/events/EventChannels.h"

namespace backline {

BACKLINE_MEMBERS(PerformancePreview, ActivationDelayInMs, ChromaticAberration, WhiteBalance, PostProcessingVolume,
                 BassFocusOn, DrumFocusOn, GuitarFocusOn, VoiceFocusOn, AllFocusOff, Activate, Deactivate, Kill,
                 PlayFocusAudio);

void PerformancePreview::Activate() {
    _switchDelay = Scheduler::Timer(ActivationDelayInMs / 1000, [this] {
        SwitchTo({ChromaticAberration, WhiteBalance});
        _isActive = true;
    });
}

void PerformancePreview::Deactivate() {
    _switchDelay.Dispose();
    // If the delay had not run out, neither the look nor the focus is touched.
    if (!std::exchange(_isActive, false))
        return;
    SwitchTo(glm::vec2(0));
    AllFocusOff->Raise();
}

void PerformancePreview::Kill() {
    _switchDelay.Dispose();
    // A transition still running would write its own values over the cleared look.
    _switch.Kill();
    Show(glm::vec2(0));
}

void PerformancePreview::PlayFocusAudio(CharacterRole musicianRole) const {
    switch (musicianRole) {
    case CharacterRole::Vocals:
        return VoiceFocusOn->Raise();
    case CharacterRole::Guitarist:
        return GuitarFocusOn->Raise();
    case CharacterRole::Drummer:
        return DrumFocusOn->Raise();
    case CharacterRole::Bassist:
        return BassFocusOn->Raise();
    }
}

void PerformancePreview::SwitchTo(glm::vec2 look) {
    // Starting from what is shown now lets a switch turn back halfway without a jump. The x holds
    // the aberration and the y the temperature, as in `Show`.
    const glm::vec2 present(PostProcessingVolume->ChromaticAberration, PostProcessingVolume->Temperature);
    _switch.To(present, look, SwitchDuration, [this](glm::vec2 now) { Show(now); });
}

void PerformancePreview::Show(glm::vec2 look) const {
    PostProcessingVolume->ChromaticAberration = look.x;
    PostProcessingVolume->Temperature = look.y;
}

class PerformancePreviewBinding : public ComponentPropertyBinding<PerformancePreview, bool> {
    BACKLINE_TYPE(OneWayBinding);

public:
    PerformancePreviewBinding() { SuppressFirstUpdate = true; }

private:
    void PropertyUpdated(const bool& isOn) override { isOn ? Target().Activate() : Target().Deactivate(); }
};
BACKLINE_MEMBERS(PerformancePreviewBinding);

} // namespace backline
