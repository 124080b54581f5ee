#pragma once

#include "platform/animation/Track.h"

namespace backline {

/// Tracks and timed calls: what an animator's state or a timeline plays. docs/animation.md shows the XML.
struct AnimationClip {
    /// <Call at="1" do="wiring"/>, or <Signal at="1" name="x"/> for the player's `SignalReceiver`.
    struct Cue {
        float Time = 0;
        Markup Wiring;
        std::string Signal;
    };

    /// Takes a child of the clip's element; false when that is none of a clip's.
    bool ReadChild(const FieldContext& context, const Markup& child);

    std::vector<Track> Tracks;
    /// In the order of their times.
    std::vector<Cue> Cues;
    /// Up to the last key or cue, or to `length` when that is later.
    float Length = 0;
    bool Loops = false;
    /// Names of targets that are not in the template, and rest until the player is handed an object for them.
    std::vector<std::string> Outside;
    std::weak_ptr<AssetSource> Source;
};

/// A clip tied to the objects around its player, and a place in it.
class ClipPlayback {
public:
    /// The clip must outlive it. Throws Content for a target or call that does not resolve.
    ClipPlayback(const AnimationClip& clip, Object& owner, ContentCheck* check = nullptr);

    /// Gives the tracks that name this target another object.
    void Rebind(std::string_view targetName, Object& object);

    float Time() const { return static_cast<float>(_time); }
    /// 1 at the end of the first pass, and on from there.
    float NormalizedTime() const;
    bool IsFinished() const { return _isFinished; }

    /// Moves without showing anything or running the cues on the way.
    void Seek(float time);
    void Show();
    /// Shows the last picture without running the cues on the way, as though it had played out: a clip that is cut
    /// short leaves nothing on that its tracks switched on for the while.
    void ShowEnd() {
        Seek(_clip->Length);
        Show();
    }
    /// Shows the clip that much later and runs the cues on the way, each with the picture of its own moment.
    void Advance(double seconds);
    /// Called from a cue, it keeps the running `Advance` at that cue.
    void Interrupt() { ++_interruptions; }

private:
    bool RunCues(double until);

    const AnimationClip* _clip;
    Object* _owner;
    std::vector<Track::Binding> _bindings;
    std::vector<std::vector<std::function<void(ValueRef)>>> _calls;
    double _time = 0;
    double _elapsed = 0;
    std::size_t _nextCue = 0;
    unsigned _interruptions = 0;
    bool _isFinished = false;
};

} // namespace backline
