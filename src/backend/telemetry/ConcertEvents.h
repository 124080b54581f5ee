/*
 * Declares the telemetry events of a concert, from viewing it to its end, and the record of a
 * single touch. Most derive from `EventCmd`: construct one with its values, then execute it.
 * Events during and after a performance share a unique performance id, which the caller makes once
 * and passes to each. Touches are gathered by the caller and given over in one list, because
 * `SendOnTapEventCmd` sends them together.
 */
#pragma once

#include "backend/telemetry/CollectionEvents.h"
#include "backend/telemetry/EventCmd.h"
#include "model/contracts/RhythmGameHitType.h"
#include "model/functions/RewardedItem.h"

namespace backline {

enum class FailInputChoiceType { ResumeAds, ResumeGems, RetryEnergy, EndConcert };
// Repeats the members so that they have names. A member added above belongs here too, as `Named`
// leaves out a value without a name.
BACKLINE_ENUM(FailInputChoiceType, ResumeAds, ResumeGems, RetryEnergy, EndConcert)

class SendConcertInfoViewEventCmd : public EventCmd {
public:
    explicit SendConcertInfoViewEventCmd(int concertId);
};

class SendBandViewEventCmd : public EventCmd {
public:
    // The performers are given as bare ids, while entering a concert also sends their levels.
    SendBandViewEventCmd(int concertId, const std::vector<int>& performerIds);
};

class SendBandConfigurationChangeEventCmd : public EventCmd {
public:
    SendBandConfigurationChangeEventCmd(int concertId, const std::vector<int>& performerIds);
};

class SendConcertReplayedEventCmd : public EventCmd {
public:
    SendConcertReplayedEventCmd(int concertId, const std::vector<int>& performerIds);
};

class SendConcertEnteredEventCmd : public EventCmd {
public:
    // The recommended power comes before the performers' total, though the payload writes them the
    // other way round. Both are `int`, so a swap compiles.
    SendConcertEnteredEventCmd(int concertId, int recommendedPower, int totalPerformersPower, int headlinerId,
                               int headlinerLevel, SongQuality headlinerQuality,
                               const std::vector<TelemetryLevelInfo>& performers,
                               const std::vector<TelemetrySongInfo>& songs, int energyAmount);
};

/// A concert that submits no result has no list of rewards.
class SendConcertEndedEventCmd : public EventCmd {
public:
    // Pass an empty optional, not an empty list, when no result is submitted: the two give
    // different payloads.
    SendConcertEndedEventCmd(int concertId, int score, int stars, int maxStars,
                             const std::vector<std::string>& chestIds,
                             const std::optional<std::vector<RewardedItem>>& rewards, int recommendedPower,
                             int totalPerformersPower, const std::map<RhythmGameHitType, int>& hitCountByType,
                             int highestCombo);
};

class SendPerformanceFailEventCmd : public EventCmd {
public:
    // Each cost is followed by what the player holds of the same thing, first for hard currency,
    // then for energy.
    SendPerformanceFailEventCmd(int concertId, const std::string& uniquePerformanceId, PerformanceDifficulty difficulty,
                                int currentScore, int earnedStars, float secondsRemaining, int hardCurrencyCost,
                                int hardCurrencyInventory, int energyCost, int energyInventory, bool adAvailable);
};

class SendPerformanceFailInputEventCmd : public EventCmd {
public:
    // Needs the same performance id as the failure event that it answers.
    SendPerformanceFailInputEventCmd(int concertId, const std::string& uniquePerformanceId, FailInputChoiceType choice);
};

class SendProgressUpdateEventCmd : public EventCmd {
public:
    SendProgressUpdateEventCmd(int finishedConcerts, int availableConcerts);
};

/// A concert's heartbeat, which carries no versions.
class SendRhythmGameProgressEventCmd : public EventCmd {
public:
    SendRhythmGameProgressEventCmd(const std::string& uniquePerformanceId, int concertId, float currentPlayingTime,
                                   float meanFps, float minFps);
    // Calls `Send` directly, since the inherited `Execute` is what adds the versions.
    void Execute() override { Send(); }
};

/// One judged touch.
struct TapTelemetryInformation {
    // The braces set both enums to their zero value, so a record that is only partly filled holds
    // nothing indeterminate.
    RhythmGameHitType HitType{};
    RhythmGameGesture Gesture{};
    float CurrentPlayingTime = 0;
    float TargetTime = 0;
    float DifferenceInTime = 0;
    int LaneIndex = 0;
    float DeltaZ = 0;

    void MapJson(JsonMap& json);
};

/// All of a concert's touches in one request, as events of a hundred each. Reports nothing.
class SendOnTapEventCmd : public CmdBase {
public:
    // A `std::size_t`, so that `std::min` can compare it with the size of the list without a cast.
    static constexpr std::size_t TapInfosPerEvent = 100;

    // Takes the taps by value, so a caller that moves its list in avoids a copy.
    SendOnTapEventCmd(std::string uniquePerformanceId, int concertId, std::vector<TapTelemetryInformation> taps)
        : _uniquePerformanceId(std::move(uniquePerformanceId)), _concertId(concertId), _taps(std::move(taps)) {}
    void Execute() override;

private:
    std::string _uniquePerformanceId;
    int _concertId;
    std::vector<TapTelemetryInformation> _taps;
};

} // namespace backline
