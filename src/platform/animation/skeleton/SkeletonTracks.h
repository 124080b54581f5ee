#pragma once

#include "platform/animation/skeleton/SkeletonPose.h"

#include <boost/container/small_vector.hpp>

namespace backline {

/// Plays clips on numbered tracks; a higher track overrides what it keys. The clips must outlive it.
class SkeletonTracks {
public:
    struct Entry {
        /// None for the empty animation.
        const SkeletonClip* Clip = nullptr;
        bool Loop = false;
        float Beat = 0;
    };

    static constexpr float DefaultMixSeconds = 0.2f;

    float TimeScale = 1;

    /// Replaces what the track plays and has queued.
    void SetAnimation(int track, const SkeletonClip& clip, bool loop);
    /// Plays the clip when those before it end; a loop ends with the round that it is in.
    void AddAnimation(int track, const SkeletonClip& clip, bool loop);
    void SetEmptyAnimation(int track, float mixSeconds);
    /// None when the track is empty.
    const Entry* GetCurrent(int track) const;

    /// Tells the tracks that a beat of the music falls now: they take its tempo, and loops drift onto the beat.
    void OnBeat(float secondsPerBeat);
    void Advance(float seconds);
    /// Lays the tracks over the pose. The scratch pose is of the same rig, and its content is lost.
    void Apply(SkeletonPose& pose, SkeletonPose& scratch) const;

private:
    struct Track {
        Entry Current;
        Entry Fading;
        float MixSeconds = 0;
        float MixSecondsLeft = 0;
        float BeatsBehind = 0;
        boost::container::small_vector<Entry, 2> Queue;

        void Start(Entry entry, float mixSeconds);
    };

    Track& TrackAt(int index);

    boost::container::small_vector<Track, 3> _tracks;
    float _secondsPerBeat = SkeletonClip::SecondsPerBeat;
};

} // namespace backline
