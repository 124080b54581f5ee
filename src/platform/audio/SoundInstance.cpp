/*
 * Runs one posted event, whose layers play together under a shared fade. Requests from outside
 * change only the state, the fade targets or the pending seek. Before rendering, `Prepare` carries
 * out the seek, sets the gains and starts or pauses the sources; afterwards `Follow` refills the
 * streams, moves the heard time on and fires the cues it has reached. The first layer's stream is
 * the clock for all of them, and an instance without layers counts as over before that is needed.
 */
#include "platform/audio/SoundInstance.h"

#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <utility>

namespace backline {
namespace {

constexpr Fade MutingFade{600};
/// A frame at sixty a second delivers a beat up to 17 ms late; anything later is a stall.
constexpr double StalledSeconds = 0.020;

float ValueOf(const SoundParameters& parameters, const std::string& name, float fallback) {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? fallback : Clamp01(parameter->second);
}

// Interpolates between the two nearest gains. With gains 0, 0.5 and 1, a parameter of 0.75 gives
// position 1.5, and so 0.75. The lower index stops at the last but one, so that a parameter of 1
// still has an upper neighbour.
float GainOf(const SoundLayer& layer, const SoundParameters& parameters) {
    if (layer.Gains.size() < 2)
        return 1;
    const float position = ValueOf(parameters, layer.Parameter, 0) * static_cast<float>(layer.Gains.size() - 1);
    const auto below = std::min(static_cast<std::size_t>(position), layer.Gains.size() - 2);
    return std::lerp(layer.Gains[below], layer.Gains[below + 1], position - static_cast<float>(below));
}

} // namespace

SoundInstance::SoundInstance(std::shared_ptr<const SoundEvent> event, MusicCallback callback)
    : _event(std::move(event)), _callback(std::move(callback)) {}

void SoundInstance::AddLayer(const SoundLayer& layer, Media media) {
    _layers.emplace_back(layer, std::move(media), _event->Loops);
}

// A stopping instance that is not running has nothing to fade, so it is over at once.
bool SoundInstance::IsOver() const {
    if (IsStopping() && (_fader.IsDone() || !_isRunning))
        return true;
    return std::ranges::all_of(_layers, [](const Layer& layer) { return layer.Stream.HasEnded(); });
}

// The sooner end wins: with 200 ms left, a stop of 500 ms is ignored and one of 100 ms takes over.
void SoundInstance::Stop(Fade fade) {
    if (IsStopping() && _fader.MillisecondsLeft() <= static_cast<float>(fade.Milliseconds))
        return;
    _state = State::Stopping;
    _fader.FadeTo(0, fade);
}

void SoundInstance::Pause(Fade fade) {
    if (_state != State::Playing)
        return;
    _state = State::Pausing;
    _fader.FadeTo(0, _isRunning ? fade : Fade{});
}

void SoundInstance::Resume(Fade fade) {
    if (IsStopping())
        return;
    // One that has only just been posted fades in too.
    if (!_isRunning)
        _fader = Fader(0);
    _state = State::Playing;
    _fader.FadeTo(1, fade);
}

// Only the last seek before `Prepare` counts, and a negative time means the start.
void SoundInstance::Seek(double seconds) {
    if (!IsStopping())
        _pendingSeek = std::max(0.0, seconds);
}

// Repeating the same wish does not restart the fade. Muting has its own fader, so it leaves a
// running pause or stop fade alone.
void SoundInstance::SetMuted(bool isMuted) {
    if (const float target = isMuted ? 0 : 1; target != _muting.Target())
        _muting.FadeTo(target, MutingFade);
}

void SoundInstance::Prepare(float deltaTime, const SoundParameters& parameters) {
    if (IsOver())
        return SetRunning(false);
    if (_pendingSeek) {
        CueStreams(*std::exchange(_pendingSeek, std::nullopt));
        _nextCue = 0;
        // Finds the first cue at or after the new time: with cues at 0, 500 and 1000 ms, a seek to
        // 0.6 s makes the third one next. When no cue is left, the fallback ends the search.
        while (TimeOfCue(_nextCue).value_or(_heardTime) < _heardTime)
            ++_nextCue;
    }
    _fader.Advance(deltaTime);
    _muting.Advance(deltaTime);
    const float gain = _fader.Gain() * _muting.Gain() * ValueOf(parameters, _event->VolumeParameter, 1);
    for (Layer& layer : _layers)
        layer.Stream.Source().SetGain(gain * GainOf(layer.Settings, parameters));
    // A pausing or stopping instance keeps running until its fade is done.
    SetRunning(_state == State::Playing || !_fader.IsDone());
}

void SoundInstance::Follow(float deltaTime) {
    if (!_isRunning)
        return;
    SoundStream& first = _layers.front().Stream;
    // Asked before the refill, which queues new buffers.
    const bool ranOut = first.Source().HasRunOut();
    for (Layer& layer : _layers)
        layer.Stream.Refill();

    if (ranOut && !first.HasEnded()) {
        // The game's clock has run on through a stall longer than the queue, so the music skips to meet it.
        CueStreams(std::max(first.HeardTime(), _heardTime + deltaTime));
        // `CueStreams` has marked the instance as not running, so this really starts the sources
        // again.
        SetRunning(true);
    }
    _heardTime = _playhead.Follow(first.HeardTime());

    // A callback may stop or move this very instance.
    while (_callback && !IsStopping() && !_pendingSeek) {
        const auto time = TimeOfCue(_nextCue);
        if (!time || *time > _heardTime)
            break;
        // The index moves on before the callback, so no cue is delivered twice. A cue due at 2.000
        // s but reached at 2.050 s is reported 50 ms later than written.
        MusicCue cue = _event->Cues[_nextCue++ % _event->Cues.size()];
        if (_heardTime - *time > StalledSeconds)
            cue.Milliseconds += RoundToInt((_heardTime - *time) * 1000);
        RunIsolated([&] { _callback(cue); });
    }
}

// Stops at the first layer that decodes, so a call costs one chunk at most and earlier layers fill
// up first.
bool SoundInstance::DecodeAhead() {
    return _isRunning && std::ranges::any_of(_layers, [](Layer& layer) { return layer.Stream.DecodeAhead(); });
}

// Leaves the instance not running; `SetRunning` has to follow for it to be heard.
void SoundInstance::CueStreams(double seconds) {
    for (Layer& layer : _layers)
        layer.Stream.Cue(seconds);
    _heardTime = seconds;
    _isRunning = false;
}

// Acts only on a change, and hands over the sources of all layers in one call.
void SoundInstance::SetRunning(bool isRunning) {
    if (std::exchange(_isRunning, isRunning) == isRunning)
        return;
    _playhead.Reset();
    std::vector<AudioSource*> sources;
    for (Layer& layer : _layers)
        sources.push_back(&layer.Stream.Source());
    if (isRunning)
        AudioSource::Play(sources);
    else
        AudioSource::Pause(sources);
}

// In a loop of 8 s with four cues, index 9 is the second cue of the third lap; at 500 ms in the
// lap, that makes 16.5 s. Without a loop, the times end with the list.
std::optional<double> SoundInstance::TimeOfCue(std::size_t index) const {
    const std::vector<MusicCue>& cues = _event->Cues;
    if (cues.empty() || (index >= cues.size() && !_event->Loops))
        return std::nullopt;
    const auto laps = static_cast<double>(index / cues.size());
    return laps * _layers.front().Stream.Length() + cues[index % cues.size()].Milliseconds / 1000.0;
}

} // namespace backline
