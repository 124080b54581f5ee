/*
 * Queues each judgement of a run with its song time and turns the queue into one command when
 * asked, while a heartbeat goes out at once. Both carry the id generated at construction, which
 * ties the events of a run together.
 */
#include "concert/run/RunTelemetry.h"

#include "backend/telemetry/ConcertEvents.h"

namespace backline {

RunTelemetry::RunTelemetry(int concertId) : _uniqueId(NewGuid()), _concertId(concertId) {}

void RunTelemetry::Record(const RhythmGameHitResult& result, float songPosition) {
    _tapTelemetryQueue.push_back({result, songPosition});
}

void RunTelemetry::SendTaps() {
    if (_tapTelemetryQueue.empty())
        return;
    std::vector<TapTelemetryInformation> taps;
    // The queue is swapped for an empty one, so a judgement goes out once. A late tap has a
    // positive difference: 10.25 against a target of 10.0 gives 0.25.
    for (const auto& [result, position] : std::exchange(_tapTelemetryQueue, {})) {
        taps.push_back({.HitType = result.HitType,
                        .Gesture = result.Gesture,
                        .CurrentPlayingTime = position,
                        .TargetTime = result.TargetTime,
                        .DifferenceInTime = position - result.TargetTime,
                        .LaneIndex = result.Lane,
                        .DeltaZ = result.Distance});
    }
    RunCmd<SendOnTapEventCmd>(_uniqueId, _concertId, std::move(taps));
}

void RunTelemetry::SendHeartbeat(float songPosition, FPSTracker::Info frameRate) const {
    RunCmd<SendRhythmGameProgressEventCmd>(_uniqueId, _concertId, songPosition, static_cast<float>(frameRate.MeanFps),
                                           static_cast<float>(frameRate.MinFps));
}

} // namespace backline
