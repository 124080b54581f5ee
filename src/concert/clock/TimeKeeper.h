#pragma once

namespace backline {

/// The song clock. It runs at the frames' pace, and leans towards the sound too gently for the notes to jump.
class TimeKeeper {
public:
    /// The largest share of a step that may go to catching up.
    static constexpr float MaxAdjustmentMultiplier = 0.3f;

    TimeKeeper(float time, float halfLife) : _time(time), _halfLife(halfLife) {}

    float Time() const { return _time; }
    /// How far the last step took it.
    float DeltaTime() const { return _deltaTime; }
    /// The seconds by which it is ahead of the sound.
    float Desync() const { return _desync; }
    float HalfLife() const { return _halfLife; }

    void AddTime(float seconds);
    void ResetTime(float time);
    /// Tells it where the sound is now.
    void SyncTime(float syncTime) { _desync = _time - syncTime; }

private:
    float _time;
    float _halfLife;
    float _deltaTime = 0;
    float _desync = 0;
};

} // namespace backline
