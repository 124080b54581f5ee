/*
 * Keeps on each track a clip, the one it replaced and a queue, and lays the tracks over a pose in
 * index order. The control calls swap or queue entries, while Advance moves their beats, winds
 * down the mix and starts what is queued. Apply reads that state without changing it.
 */
#include "platform/animation/skeleton/SkeletonTracks.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace backline {

namespace {

/// A loop catches up with the music by running at most this much faster or slower, which the eye does not notice.
constexpr float MaxDrift = 0.35f;

void ApplyEntry(SkeletonPose& pose, const SkeletonTracks::Entry& entry) {
    if (entry.Clip)
        pose.Apply(*entry.Clip, entry.Beat);
}

/// Returns whether the clip reached its end.
bool AdvanceEntry(SkeletonTracks::Entry& entry, float beats) {
    if (!entry.Clip)
        return true;
    entry.Beat += beats;
    if (entry.Beat < entry.Clip->Beats)
        return false;
    // A loop of 4 beats that comes to 4.2 goes on from 0.2, while a one-off stays at 4 and reports
    // its end again at each later step.
    entry.Beat = entry.Loop ? std::fmod(entry.Beat, entry.Clip->Beats) : entry.Clip->Beats;
    return true;
}

} // namespace

void SkeletonTracks::Track::Start(Entry entry, float mixSeconds) {
    // Only one entry can fade out, so a start in the middle of a mix drops the one that was still
    // fading.
    Fading = Current;
    Current = entry;
    MixSeconds = mixSeconds;
    MixSecondsLeft = mixSeconds;
    BeatsBehind = 0;
}

SkeletonTracks::Track& SkeletonTracks::TrackAt(int index) {
    if (index >= std::ssize(_tracks))
        _tracks.resize(index + 1);
    return _tracks.at(index);
}

void SkeletonTracks::SetAnimation(int index, const SkeletonClip& clip, bool loop) {
    auto& track = TrackAt(index);
    track.Queue.clear();
    // The rest pose is no stance to be seen in, so the base track does not fade in from it.
    const bool fromRest = index == 0 && !track.Current.Clip;
    track.Start({&clip, loop}, fromRest ? 0 : DefaultMixSeconds);
}

void SkeletonTracks::AddAnimation(int index, const SkeletonClip& clip, bool loop) {
    if (GetCurrent(index))
        TrackAt(index).Queue.push_back({&clip, loop});
    else
        SetAnimation(index, clip, loop);
}

void SkeletonTracks::SetEmptyAnimation(int index, float mixSeconds) {
    auto& track = TrackAt(index);
    track.Queue.clear();
    track.Start({}, mixSeconds);
}

const SkeletonTracks::Entry* SkeletonTracks::GetCurrent(int index) const {
    const bool playing = index >= 0 && index < std::ssize(_tracks) && _tracks[index].Current.Clip;
    return playing ? &_tracks[index].Current : nullptr;
}

void SkeletonTracks::OnBeat(float secondsPerBeat) {
    _secondsPerBeat = secondsPerBeat;
    for (auto& track : _tracks) {
        // At beat 3.8 a loop is 0.2 behind and at 4.3 it is -0.3 behind, so it takes the shorter
        // way to a whole beat.
        if (track.Current.Loop)
            track.BeatsBehind = std::round(track.Current.Beat) - track.Current.Beat;
    }
}

void SkeletonTracks::Advance(float seconds) {
    seconds *= TimeScale;
    const float beats = seconds / _secondsPerBeat;
    for (auto& track : _tracks) {
        // A step of 0.04 beats may be corrected by at most 0.014, so 0.2 beats are made up in 15
        // steps.
        const float drift = std::clamp(track.BeatsBehind, -beats * MaxDrift, beats * MaxDrift);
        track.BeatsBehind -= drift;
        track.MixSecondsLeft = std::max(track.MixSecondsLeft - seconds, 0.f);
        AdvanceEntry(track.Fading, beats);
        if (AdvanceEntry(track.Current, beats + drift) && !track.Queue.empty()) {
            track.Start(track.Queue.front(), DefaultMixSeconds);
            track.Queue.erase(track.Queue.begin());
        }
    }
}

void SkeletonTracks::Apply(SkeletonPose& pose, SkeletonPose& scratch) const {
    for (const auto& track : _tracks) {
        if (track.MixSecondsLeft <= 0) {
            ApplyEntry(pose, track.Current);
            continue;
        }
        scratch = pose;
        ApplyEntry(scratch, track.Current);
        ApplyEntry(pose, track.Fading);
        // Both poses start from what the lower tracks left, so mixing with the empty animation
        // fades to or from those. With 0.05 of 0.2 seconds left, the linear 0.75 is eased to about
        // 0.84.
        pose.BlendTo(scratch, glm::smoothstep(0.f, 1.f, 1 - track.MixSecondsLeft / track.MixSeconds));
    }
}

} // namespace backline
