#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

namespace backline {

/// A clip of its own, for a `TimelinePlayer`.
class Timeline : public Asset {
    BACKLINE_TYPE(Asset);

public:
    AnimationClip Clip;

    void Read(const FieldContext& context, const Markup& markup) override;
};

/// Plays one timeline on the objects around it. The last picture stays when it ends; disabling it shows the last
/// picture of one that was playing or paused, skips the cues on the way, and rewinds it.
class TimelinePlayer : public Component {
    BACKLINE_TYPE(Component);

public:
    bool PlayOnEnable = false;
    float Speed = 1;
    /// Raised when it reaches its end, or is stopped while playing or paused.
    Event<> Stopped;

    /// Starts, or goes on after a pause. While it plays this does nothing, except from a cue at its very end, where
    /// it plays once more.
    void Play();
    /// Plays from the start, whatever it was doing.
    void Restart();
    void Pause();
    /// Rewinds, and leaves the picture as it is.
    void Stop();
    /// Stops and shows the first picture.
    void Rewind();
    bool IsPlaying() const { return _state == State::Playing; }

    float Time() const { return _playback ? _playback->Time() : 0; }
    /// Shows nothing until `Evaluate` or the next frame of play.
    void SetTime(float seconds);
    void Evaluate();
    float Duration() const { return _timeline ? _timeline->Clip.Length : 0; }

    /// The names of the objects that its tracks animate.
    std::vector<std::string> Outputs() const;
    /// Lets the tracks that name `output` animate `object`, or its components, instead.
    void BindOutput(std::string_view output, Object& object);

    void Check(ContentCheck& check) override;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Advance();
    ClipPlayback& Playback();

    std::shared_ptr<Timeline> _timeline;
    std::optional<ClipPlayback> _playback;
    State _state = State::Stopped;
    bool _hasStarted = false;
    std::int64_t _startFrame = -1;
};

} // namespace backline
