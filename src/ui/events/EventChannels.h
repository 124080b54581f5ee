#pragma once

#include "platform/reactive/Event.h"
#include "platform/scene/Asset.h"

// Channels are shared assets through which parts of a scene that do not know each other can talk: whoever holds one
// may raise it or listen to it.

namespace backline {

class Material;

class GameEvent : public Asset {
    BACKLINE_TYPE(Asset);

public:
    Event<> Raised;
    void Raise() const { Raised.Invoke(); }
};

class GameEventString : public Asset {
    BACKLINE_TYPE(Asset);

public:
    Event<std::string> Raised;
    void Raise(const std::string& value) const { Raised.Invoke(value); }
};

/// The audio producer posts the sound event of each one that lies in GameEvents/Audio/AudioEvents.
class AudioEvent : public Asset {
    BACKLINE_TYPE(Asset);

public:
    std::string WwiseAudioEvent;
    Event<std::string> Raised;

    const std::string& AudioID() const { return WwiseAudioEvent; }
    void Raise() const { Raised.Invoke(WwiseAudioEvent); }
};

class AudioSwitchEvent : public Asset {
    BACKLINE_TYPE(Asset);

public:
    std::string AudioEvent;
    std::string AudioSwitch;
    Event<std::string, std::string> Raised;

    void Raise() const { Raised.Invoke(AudioEvent, AudioSwitch); }
};

/// The audio producer plays the external source of each one that lies in GameEvents/Audio/ExternalAudioEvents.
class ExternalAudioEvent : public Asset {
    BACKLINE_TYPE(Asset);

public:
    std::string Name;
    Event<std::string> Raised;

    void Raise() const { Raised.Invoke(Name); }
};

/// Raised on each bar or on each beat of the music.
class TempoEvent : public GameEvent {
    BACKLINE_TYPE(GameEvent);
};

/// Carries a character's id.
class AbilityActivatedEvent : public GameEventString {
    BACKLINE_TYPE(GameEventString);
};

class GraphButtonEvent : public Asset {
    BACKLINE_TYPE(Asset);

public:
    Event<std::string, int> Raised;
    void Raise(const std::string& performerId, int curveIndex) const { Raised.Invoke(performerId, curveIndex); }
};

class PreviewModeEvent : public Asset {
    BACKLINE_TYPE(Asset);

public:
    Event<std::string, int> Activated;
    Event<> Deactivated;

    void Activate(const std::string& performerId, int curveIndex) const { Activated.Invoke(performerId, curveIndex); }
    void Deactivate() const { Deactivated.Invoke(); }
};

class CrowdSpecialReactionEvent : public Asset {
    BACKLINE_TYPE(Asset);

public:
    Event<std::shared_ptr<Material>> Play;
    Event<> Stop;

    void PlayReactionEffect(const std::shared_ptr<Material>& specialEffectMat) const { Play.Invoke(specialEffectMat); }
    void StopReactionEffect() const { Stop.Invoke(); }
};

} // namespace backline
