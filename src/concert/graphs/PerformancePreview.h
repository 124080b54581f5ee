#pragma once

#include "model/data/Enums.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace backline {

class AudioEvent;
class PostProcessingVolume;

/// The cold, fringed look of the stage while the player listens to one musician.
class PerformancePreview : public Component {
    BACKLINE_TYPE(Component);

public:
    static constexpr float SwitchDuration = 0.3f;

    /// So that a mere tap shows nothing.
    float ActivationDelayInMs = 100;
    float ChromaticAberration = 0.5f;
    float WhiteBalance = -66;
    Handle<backline::PostProcessingVolume> PostProcessingVolume;
    std::shared_ptr<AudioEvent> BassFocusOn;
    std::shared_ptr<AudioEvent> DrumFocusOn;
    std::shared_ptr<AudioEvent> GuitarFocusOn;
    std::shared_ptr<AudioEvent> VoiceFocusOn;
    std::shared_ptr<AudioEvent> AllFocusOff;

    void Activate();
    void Deactivate();
    /// Takes the look away at once, and in silence.
    void Kill();
    void PlayFocusAudio(CharacterRole musicianRole) const;

private:
    void SwitchTo(glm::vec2 look);
    /// The aberration in x, the white balance in y.
    void Show(glm::vec2 look) const;

    Subscription _switchDelay;
    Tween _switch;
    bool _isActive = false;
};

} // namespace backline
