#pragma once

#include "concert/clock/FPSTracker.h"
#include "concert/lanes/RhythmGameHitResult.h"

namespace backline {

/// A judgement, and the song time at which it was made.
struct RhythmGameHitResultFull {
    RhythmGameHitResult HitResult;
    float SongPosition = 0;
};

/// What one run of a concert tells the backend about itself. Nobody waits for the answers.
class RunTelemetry {
public:
    explicit RunTelemetry(int concertId);

    const std::string& UniqueId() const { return _uniqueId; }
    void Record(const RhythmGameHitResult& result, float songPosition);
    /// Sends the judgements that have not been sent, if there are any.
    void SendTaps();
    void SendHeartbeat(float songPosition, FPSTracker::Info frameRate) const;

private:
    std::string _uniqueId;
    int _concertId;
    std::vector<RhythmGameHitResultFull> _tapTelemetryQueue;
};

} // namespace backline
