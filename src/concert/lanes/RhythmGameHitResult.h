#pragma once

#include "model/contracts/RhythmGameHitType.h"
#include "model/data/Enums.h"

namespace backline {

/// One judgement: a note that was hit or missed, or one tick of a hold.
struct RhythmGameHitResult {
    RhythmGameHitType HitType{};
    RhythmGameGesture Gesture{};
    float TargetTime = 0;
    int Lane = 0;
    /// How far the note had passed the input circle; negative when it was early.
    float Distance = 0;
};

} // namespace backline
