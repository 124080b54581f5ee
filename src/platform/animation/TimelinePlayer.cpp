#include "platform/animation/TimelinePlayer.h"

#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/base/Ranges.h"
#include "platform/reactive/Scheduler.h"

namespace backline {

BACKLINE_MEMBERS(Timeline);
BACKLINE_MEMBERS(TimelinePlayer, _timeline, PlayOnEnable, Speed, Stopped, Play, Restart, Pause, Stop, Rewind, SetTime,
                 Evaluate);

void Timeline::Read(const FieldContext& context, const Markup& markup) {
    for (const Markup& child : markup.Children) {
        if (!Clip.ReadChild(context, child))
            child.Fail(fmt::format("a timeline has no {}", child.Name));
    }
}

void TimelinePlayer::Play() {
    if (_state != State::Paused && Duration() > 0 && Time() >= Duration())
        Playback().Seek(0);
    else if (IsPlaying())
        return;
    _state = State::Playing;
    _startFrame = Clock::Frame();
    Evaluate();
}

void TimelinePlayer::Restart() {
    _state = State::Stopped;
    Playback().Seek(0);
    Play();
}

void TimelinePlayer::Pause() {
    if (!IsPlaying())
        return;
    _state = State::Paused;
    Playback().Interrupt();
}

void TimelinePlayer::Stop() {
    Playback().Seek(0);
    if (std::exchange(_state, State::Stopped) != State::Stopped)
        Stopped.Invoke();
}

void TimelinePlayer::Rewind() {
    Stop();
    Evaluate();
}

void TimelinePlayer::SetTime(float seconds) {
    Playback().Seek(seconds);
}

void TimelinePlayer::Evaluate() {
    Playback().Show();
}

std::vector<std::string> TimelinePlayer::Outputs() const {
    std::vector<std::string> names;
    if (!_timeline)
        return names;
    for (const Track& track : _timeline->Clip.Tracks) {
        if (!track.TargetName().empty() && !Contains(names, track.TargetName()))
            names.push_back(track.TargetName());
    }
    return names;
}

void TimelinePlayer::BindOutput(std::string_view output, Object& object) {
    Playback().Rebind(output, object);
}

void TimelinePlayer::Check(ContentCheck& check) {
    if (!_timeline)
        Throw(ExceptionType::Content, "TimelinePlayer needs a Timeline");
    _playback.emplace(_timeline->Clip, Owner(), &check);
}

void TimelinePlayer::OnEnable() {
    OwnWhileEnabled(Scheduler::EveryFrame(FramePhase::Animation, [this] { Advance(); }));
    if (PlayOnEnable && _hasStarted)
        Play();
}

// The first picture waits until the animated components have been created, and have seen their template's values.
void TimelinePlayer::Start() {
    _hasStarted = true;
    if (PlayOnEnable)
        Play();
}

// One that is cut short ends as though it had played out, so that nothing its tracks switched on for the while stays
// on. Its cues are skipped: what they call may be going away with it.
void TimelinePlayer::OnDisable() {
    if (!_playback)
        return;
    if (std::exchange(_state, State::Stopped) != State::Stopped)
        _playback->ShowEnd();
    _playback->Seek(0);
}

void TimelinePlayer::Advance() {
    if (!IsPlaying())
        return;
    // The time before the frame in which it was started is none of its own.
    Playback().Advance(_startFrame == Clock::Frame() ? 0 : Clock::DeltaTime() * std::max(Speed, 0.0f));
    if (Playback().IsFinished())
        Stop();
}

ClipPlayback& TimelinePlayer::Playback() {
    if (!_timeline)
        _timeline = std::make_shared<Timeline>();
    return _playback ? *_playback : _playback.emplace(_timeline->Clip, Owner());
}

} // namespace backline
