/*
 * Reads clips from markup and plays them on objects. ReadChild collects tracks and cues, and a
 * ClipPlayback resolves them against its owner once, in lists that run parallel to the clip's own.
 * Advance then walks the cues in time order, showing the tracks at each cue before its calls run,
 * and finally shows the tracks at the new time. A cue's calls may seek or interrupt the same
 * playback, which the running Advance notices through a counter and stops.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/animation/SignalReceiver.h"
#include "platform/base/Exception.h"
#include "platform/base/Ranges.h"
#include "platform/scene/References.h"

namespace backline {
namespace {

// Twelve steps of 1/60 s must reach a cue at 0.2 s, which a float cannot hold exactly.
constexpr double TimeTolerance = 1e-5;

AnimationClip::Cue ReadCue(const FieldContext& context, const Markup& markup) {
    AnimationClip::Cue cue;
    const bool isSignal = markup.Name == "Signal";
    const std::string_view subject = isSignal ? "name" : "do";
    std::string text;
    FieldMap(context, markup)("at", cue.Time)(subject, text).RefuseUnknown();
    // Kept for signals too, because the playback's constructor reports an unknown signal through
    // this markup.
    cue.Wiring = markup.Require(subject);
    if (isSignal)
        cue.Signal = text;
    return cue;
}

} // namespace

bool AnimationClip::ReadChild(const FieldContext& context, const Markup& child) {
    Source = context.Source;
    if (child.Name == "Track") {
        // The length only ever grows, so the order of the children does not matter, and a `length`
        // shorter than the last key or cue has no effect.
        Length = std::max(Length, Tracks.emplace_back(context, child).Length());
    } else if (child.Name == "Call" || child.Name == "Signal") {
        Cue cue = ReadCue(context, child);
        Length = std::max(Length, cue.Time);
        // The upper bound places a cue behind others of the same time, so equal cues run in the
        // order they were written.
        const auto place = std::ranges::upper_bound(Cues, cue.Time, {}, &Cue::Time);
        Cues.insert(place, std::move(cue));
    } else if (child.Name == "length") {
        Length = std::max(Length, ReadField<float>(context, child));
    } else if (child.Name == "loop") {
        Loops = ReadField<bool>(context, child);
    } else if (child.Name == "outside") {
        Outside = ReadField<std::vector<std::string>>(context, child);
    } else {
        return false;
    }
    return true;
}

ClipPlayback::ClipPlayback(const AnimationClip& clip, Object& owner, ContentCheck* check)
    : _clip(&clip), _owner(&owner) {
    for (const Track& track : clip.Tracks) {
        // An outside target still gets an empty binding, which keeps the index of each binding
        // equal to that of its track.
        const bool isOutside = Contains(clip.Outside, track.TargetName());
        _bindings.push_back(isOutside ? Track::Binding() : track.Bind(FindNearest(owner, track.TargetName())));
        if (check)
            track.CheckKeys(_bindings.back());
    }
    const FieldContext context{.Owner = &owner, .Source = clip.Source.lock(), .Check = check};
    for (const auto& cue : clip.Cues) {
        // Every cue gets an entry, which stays empty for a signal, so that `_nextCue` indexes both
        // lists.
        auto& calls = _calls.emplace_back();
        if (cue.Signal.empty())
            calls = detail::ReadWiring(context, cue.Wiring, nullptr);
        else if (const auto* receiver = owner.Get<SignalReceiver>(); check && !(receiver && receiver->Find(cue.Signal)))
            cue.Wiring.Fail(fmt::format("{} has no SignalReceiver that knows \"{}\"", owner.Name, cue.Signal));
    }
}

void ClipPlayback::Rebind(std::string_view targetName, Object& object) {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_clip->Tracks[i].TargetName() == targetName)
            _bindings[i] = _clip->Tracks[i].Bind(&object);
    }
}

float ClipPlayback::NormalizedTime() const {
    // A clip without length has nothing to divide by, so it jumps from 0 to 1 once it has
    // finished.
    if (_clip->Length <= 0)
        return _isFinished ? 1.0f : 0.0f;
    return static_cast<float>((_elapsed + TimeTolerance) / _clip->Length);
}

void ClipPlayback::Seek(float time) {
    // A cue may seek from inside Advance, whose remaining time and cues no longer apply then.
    Interrupt();
    _elapsed = _time = std::clamp(time, 0.0f, _clip->Length);
    // The lower bound leaves a cue at exactly this time ahead, so the next Advance runs it.
    _nextCue = std::ranges::lower_bound(_clip->Cues, Time(), {}, &AnimationClip::Cue::Time) - _clip->Cues.begin();
    _isFinished = false;
    for (auto& binding : _bindings) {
        binding.Initial.reset();
        binding.ShownKey = nullptr;
    }
}

void ClipPlayback::Show() {
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        _clip->Tracks[i].Apply(_bindings[i], Time());
}

void ClipPlayback::Advance(double seconds) {
    // Taken before any cue runs, since a cue may seek and change `_elapsed`. The early returns
    // below leave the values that such a seek has set.
    const double elapsed = _elapsed + seconds;
    if (!_isFinished) {
        const double length = _clip->Length;
        double until = _time + seconds;
        // Each turn finishes one pass. With a length of 1, going from 0.75 by 0.5 runs the cues up
        // to 1, then starts over and ends at 0.25. A length of zero is excluded because the loop
        // would not end.
        while (_clip->Loops && length > 0 && until + TimeTolerance >= length) {
            if (!RunCues(length))
                return;
            // The tolerance can end a pass slightly before its length, which would leave a
            // negative remainder.
            until = std::max(until - length, 0.0);
            _time = 0;
            _nextCue = 0;
        }
        if (!RunCues(until))
            return;
        _isFinished = until + TimeTolerance >= length;
        _time = _isFinished ? length : until;
        Show();
    }
    // Keeps counting after the clip has finished, so NormalizedTime goes on past 1 while the shown
    // time stays at the end.
    _elapsed = std::max(elapsed, _time);
}

bool ClipPlayback::RunCues(double until) {
    const auto interruptions = _interruptions;
    while (_nextCue < _calls.size() && _clip->Cues[_nextCue].Time <= until + TimeTolerance) {
        const auto& cue = _clip->Cues[_nextCue];
        // Moves on before the calls run, so a cue that interrupts playback is not repeated by the
        // next Advance.
        const auto& calls = _calls[_nextCue++];
        _time = cue.Time;
        Show();
        for (const auto& call : calls)
            RunIsolated([&] { call(ValueRef()); });
        if (const auto* receiver = cue.Signal.empty() ? nullptr : _owner->Get<SignalReceiver>())
            RunIsolated([&] { receiver->Receive(cue.Signal); });
        // Tested after the whole cue, so all of its calls run even when the first one interrupts.
        if (interruptions != _interruptions)
            return false;
    }
    return true;
}

} // namespace backline
