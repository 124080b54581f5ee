/*
 * Builds the telemetry events around a concert: looking at it, setting up the band, entering,
 * playing, failing and ending. Most constructors only fill `Input` and leave the sending to
 * `EventCmd`. Entering and ending also read the device's count of entries for that concert,
 * without changing it. The taps take another path: `SendOnTapEventCmd` builds its own payloads,
 * splits the list into batches and hands all of them to one `SendTelemetryEventCmd`.
 */
#include "backend/telemetry/ConcertEvents.h"

#include "model/contracts/ILocalSettings.h"
#include "model/telemetry/TelemetryCmds.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

namespace {

// `Named` writes the type as its member name, and leaves `it` out if the value has none.
Payload DescribeReward(const RewardedItem& reward) {
    return Payload()("i", reward.Id()).Named("it", reward.Type)("a", reward.Amount);
}

} // namespace

SendConcertInfoViewEventCmd::SendConcertInfoViewEventCmd(int concertId) : EventCmd("concertInfoView") {
    Input("ci", concertId);
}

SendBandViewEventCmd::SendBandViewEventCmd(int concertId, const std::vector<int>& performerIds)
    : EventCmd("myBandView") {
    // The change and replay events below carry the same two members, so the event name alone tells
    // the three apart.
    Input("ci", concertId)("ps", performerIds);
}

SendBandConfigurationChangeEventCmd::SendBandConfigurationChangeEventCmd(int concertId,
                                                                         const std::vector<int>& performerIds)
    : EventCmd("myBandConfigurationChange") {
    Input("ci", concertId)("ps", performerIds);
}

SendConcertReplayedEventCmd::SendConcertReplayedEventCmd(int concertId, const std::vector<int>& performerIds)
    : EventCmd("ConcertReplayed") {
    Input("ci", concertId)("ps", performerIds);
}

SendConcertEnteredEventCmd::SendConcertEnteredEventCmd(int concertId, int recommendedPower, int totalPerformersPower,
                                                       int headlinerId, int headlinerLevel,
                                                       SongQuality headlinerQuality,
                                                       const std::vector<TelemetryLevelInfo>& performers,
                                                       const std::vector<TelemetrySongInfo>& songs, int energyAmount)
    : EventCmd("ConcertEntered") {
    // The count is read when the event is constructed. Whether it includes the present entry
    // depends on whether the caller has counted that entry yet.
    Input("ci", concertId)("te", Resolve<ILocalSettings>().NumberOfTimesConcertEntered(concertId));
    Input("tpp", totalPerformersPower)("rpp", recommendedPower);
    Input("hid", headlinerId)("hl", headlinerLevel).Named("hq", headlinerQuality);
    Input("ps", performers)("ss", songs)("ea", energyAmount);
}

SendConcertEndedEventCmd::SendConcertEndedEventCmd(int concertId, int score, int stars, int maxStars,
                                                   const std::vector<std::string>& chestIds,
                                                   const std::optional<std::vector<RewardedItem>>& rewards,
                                                   int recommendedPower, int totalPerformersPower,
                                                   const std::map<RhythmGameHitType, int>& hitCountByType,
                                                   int highestCombo)
    : EventCmd("ConcertEnd") {
    // Equals the `te` of the entered event only if the count has not changed in between.
    Input("ci", concertId)("te", Resolve<ILocalSettings>().NumberOfTimesConcertEntered(concertId));
    // `fs` is the score and `sc` the stars, which the letters do not make obvious.
    Input("fs", score)("sc", stars)("msc", maxStars)("ch", chestIds);
    Input("tpp", totalPerformersPower)("rpp", recommendedPower);
    // No list leaves `r` out altogether, while a list without rewards writes an empty `r`. That
    // keeps a concert without a result distinct from one that earned nothing.
    if (rewards)
        Input("r", PayloadsOf(*rewards, DescribeReward));
    Input("hc", hitCountByType)("hic", highestCombo);
}

SendPerformanceFailEventCmd::SendPerformanceFailEventCmd(int concertId, const std::string& uniquePerformanceId,
                                                         PerformanceDifficulty difficulty, int currentScore,
                                                         int earnedStars, float secondsRemaining, int hardCurrencyCost,
                                                         int hardCurrencyInventory, int energyCost, int energyInventory,
                                                         bool adAvailable)
    : EventCmd("performanceFail") {
    // The event for the player's choice carries the same `uid` and `ci`, which ties the answer to
    // this failure.
    Input("uid", uniquePerformanceId)("ci", concertId).Named("pd", difficulty);
    Input("cs", currentScore)("es", earnedStars)("sr", secondsRemaining);
    Input("hcc", hardCurrencyCost)("hci", hardCurrencyInventory)("ec", energyCost)("ei", energyInventory);
    Input("aa", adAvailable);
}

SendPerformanceFailInputEventCmd::SendPerformanceFailInputEventCmd(int concertId,
                                                                   const std::string& uniquePerformanceId,
                                                                   FailInputChoiceType choice)
    : EventCmd("performanceFailInput") {
    Input("uid", uniquePerformanceId)("ci", concertId).Named("fic", choice);
}

SendProgressUpdateEventCmd::SendProgressUpdateEventCmd(int finishedConcerts, int availableConcerts)
    : EventCmd("progressUpdate") {
    Input("fc", finishedConcerts)("ac", availableConcerts);
}

SendRhythmGameProgressEventCmd::SendRhythmGameProgressEventCmd(const std::string& uniquePerformanceId, int concertId,
                                                               float currentPlayingTime, float meanFps, float minFps)
    : EventCmd("onRhythmGameProgress") {
    Input("uid", uniquePerformanceId)("ci", concertId)("cpt", currentPlayingTime);
    Input("mefps", meanFps)("mifps", minFps);
}

void TapTelemetryInformation::MapJson(JsonMap& json) {
    // The difference is sent as it was stored; it is not worked out from the two times here.
    json("ht", HitType)("g", Gesture)("cpt", CurrentPlayingTime)("tt", TargetTime)("d", DifferenceInTime);
    json("l", LaneIndex)("z", DeltaZ);
}

void SendOnTapEventCmd::Execute() {
    Payload input;
    // These members are shared by all batches, so they are written once. The versions are added by
    // hand because this command does not derive from `EventCmd`.
    input("uid", _uniquePerformanceId)("ci", _concertId).Versions();

    std::vector<std::string> payloads;
    // 250 taps give batches starting at 0, 100 and 200, with 100, 100 and 50 taps. As `first`
    // stays below the size, the unsigned subtraction cannot wrap around. With no taps the loop is
    // skipped and the list of payloads stays empty.
    for (std::size_t first = 0; first < _taps.size(); first += TapInfosPerEvent) {
        const auto batch = std::span(_taps).subspan(first, std::min(TapInfosPerEvent, _taps.size() - first));
        // Writing `til` again replaces the previous batch, so the payload must be turned into text
        // before the next round. The span only views `_taps`, so no tap is copied to form a batch.
        payloads.push_back(ToJson(input("til", batch)));
    }
    RunCmd<SendTelemetryEventCmd>("onRhythmGameTap", std::move(payloads));
}

} // namespace backline
