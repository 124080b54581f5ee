#pragma once

#include "platform/scene/Component.h"

namespace backline {

class SpriteRenderer;

/// Turns the music's beat messages into a smooth count for everything below it. It counts on, calmly, in silence.
class StageBeat : public Component {
    BACKLINE_TYPE(Component);

public:
    /// How wild the room is while music plays, from 0 to 1.
    float Excitement = 0.8f;
    /// On each beat of the music, with the seconds that a beat lasts.
    Event<float> Struck;
    /// True at the first beat, and false when the beats stay away.
    Event<bool> MusicChanged;

    /// Raises `MusicChanged` again, for those who came late.
    void Announce() { MusicChanged.Invoke(_lastMilliseconds.has_value()); }

    void SetExcitement(float excitement) { Excitement = excitement; }
    /// Whole on the beat.
    double Beat() const { return _beat; }
    /// Follows `Excitement` gradually, and sinks in silence.
    float Energy() const { return _energy; }

private:
    static constexpr float EnergyInSilence = 0.25f;

    void OnEnable() override;
    void Update() override;
    void Strike(int songMilliseconds);

    double _beat = 0;
    float _beatsBehind = 0;
    float _secondsPerBeat = 0.6f;
    float _secondsSinceBeat = 0;
    float _energy = EnergyInSilence;
    /// The song's position at the last beat, while music plays.
    std::optional<int> _lastMilliseconds;
};

/// Moves its object to the `StageBeat` above it, by its amounts times the room's energy.
class BeatMotion : public Component {
    BACKLINE_TYPE(Component);

public:
    /// How many beats one round takes, and how far into a round it is at the first.
    float Beats = 1;
    float Phase = 0;
    /// The height of a hop that lands at the start of each round.
    float Hop = 0;
    /// Degrees to either side.
    float Swing = 0;
    /// The share of the sprite's alpha that fades away after each beat.
    float Flash = 0;

private:
    void Start() override;
    void Update() override;

    Handle<StageBeat> _stage;
    Handle<SpriteRenderer> _sprite;
    glm::vec3 _restPosition{0};
    float _restAngle = 0;
    float _restAlpha = 1;
};

} // namespace backline
