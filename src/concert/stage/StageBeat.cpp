/*
 * Keeps a running beat count that follows the music without jumps, and moves objects by it. Each
 * beat message updates the tempo and notes how far the count is from a whole beat; Update then
 * advances the count and works that error off over several frames. BeatMotion reads the count and
 * the energy each frame and offsets its object from the pose it had at Start.
 */
#include "concert/stage/StageBeat.h"

#include "platform/base/Clock.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/audio/MusicEventMessage.h"

#include <numbers>

namespace backline {
namespace {

/// A gap outside this range is a seek, not a tempo.
constexpr float ShortestBeat = 0.2f;
constexpr float LongestBeat = 1.2f;
// The largest correction, as a share of a frame's normal step. Being below 1, it can slow the
// count but never turn it back.
constexpr float MaxDrift = 0.35f;
constexpr float EnergyPerSecond = 0.8f;

} // namespace

BACKLINE_MEMBERS(StageBeat, Excitement, SetExcitement, MusicChanged, Announce);
BACKLINE_MEMBERS(BeatMotion, Beats, Phase, Hop, Swing, Flash);

void StageBeat::OnEnable() {
    OwnWhileEnabled(MessageBroker::Receive<MusicEventMessage>().Subscribe([this](const MusicEventMessage& message) {
        if (message.Type == MusicEventType::Beat)
            Strike(message.CurrentPosition);
    }));
}

void StageBeat::Strike(int songMilliseconds) {
    // The first beat after silence has no predecessor to measure from, so it keeps the old tempo
    // and only announces the music.
    if (const auto last = std::exchange(_lastMilliseconds, songMilliseconds)) {
        const float gap = static_cast<float>(songMilliseconds - *last) / 1000;
        if (gap >= ShortestBeat && gap <= LongestBeat)
            _secondsPerBeat = gap;
    } else {
        Announce();
    }
    _secondsSinceBeat = 0;
    // The error to the nearest whole beat: a count of 3.9 gives 0.1 to catch up, and 4.2 gives
    // -0.2 to lose.
    _beatsBehind = static_cast<float>(std::round(_beat) - _beat);
    Struck.Invoke(_secondsPerBeat);
}

void StageBeat::Update() {
    const float seconds = Clock::DeltaTime();
    const float beats = seconds / _secondsPerBeat;
    const float drift = std::clamp(_beatsBehind, -beats * MaxDrift, beats * MaxDrift);
    _beatsBehind -= drift;
    _beat += beats + drift;

    _secondsSinceBeat += seconds;
    if (_lastMilliseconds && _secondsSinceBeat > LongestBeat) {
        _lastMilliseconds.reset();
        Announce();
    }

    // An Excitement of 0.8 aims at 0.25 + 0.8 * 0.75 = 0.85, reached from silence in 0.75 seconds.
    const float wanted = _lastMilliseconds ? std::lerp(EnergyInSilence, 1.f, Excitement) : EnergyInSilence;
    _energy += std::clamp(wanted - _energy, -EnergyPerSecond * seconds, EnergyPerSecond * seconds);
}

void BeatMotion::Start() {
    _stage = Owner().GetInParents<StageBeat>();
    _sprite = Get<SpriteRenderer>();
    _restPosition = Owner().Position();
    _restAngle = Owner().Rotation().z;
    _restAlpha = _sprite ? _sprite->Alpha() : 1;
}

void BeatMotion::Update() {
    if (!_stage)
        return;
    constexpr float Pi = std::numbers::pi_v<float>;
    const float energy = _stage->Energy();
    // The position within a round, from 0 up to 1: with Beats 2 and Phase 0.25, beat 3 gives 1.75
    // and so 0.75. A hop uses half a sine wave and stays on one side of the rest position, while a
    // swing uses a whole one and goes both ways.
    const auto round = static_cast<float>(glm::fract(_stage->Beat() / Beats + Phase));
    if (Hop != 0)
        Owner().SetPosition(_restPosition + glm::vec3(0, Hop * energy * std::sin(round * Pi), 0));
    if (Swing != 0)
        Owner().SetRotation({0, 0, _restAngle + Swing * energy * std::sin(round * 2 * Pi)});
    // The flash follows the beat itself, not the round: full alpha on the beat, fading until the
    // next.
    if (Flash != 0 && _sprite)
        _sprite->SetAlpha(_restAlpha * (1 - Flash * energy * static_cast<float>(glm::fract(_stage->Beat()))));
}

} // namespace backline
