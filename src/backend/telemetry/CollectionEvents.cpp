/*
 * Builds the telemetry events about performers, songs and set lists. Each constructor passes an
 * event name to `EventCmd` and writes its values as JSON into `Input` at once, so later changes to
 * the arguments do not reach the event. Executing adds the versions and sends; only the performer
 * upgrade does more, as it also reads and updates the upgrade time kept in the local settings. The
 * short member names belong to their event: `sa` is a number in one and a list in another.
 */
#include "backend/telemetry/CollectionEvents.h"

#include "model/band/Performer.h"
#include "model/contracts/ILocalSettings.h"
#include "platform/base/Clock.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

namespace {

// Takes the map's own element type, with its const key, so that `PayloadsOf` can pass entries
// without converting them.
Payload DescribeShards(const std::pair<const int, int>& stack) {
    return Payload()("id", stack.first)("sa", stack.second);
}

} // namespace

SendPerformerCollectionViewEventCmd::SendPerformerCollectionViewEventCmd(
    const std::vector<TelemetryPerformerInCollectionInfo>& performers)
    : EventCmd("performerCollectionView") {
    Input("p", performers);
}

SendPerformerInfoViewEventCmd::SendPerformerInfoViewEventCmd(int performerId, int level, int shardsAmount)
    : EventCmd("performerInfoView") {
    Input("pi", performerId)("lvl", level)("sa", shardsAmount);
}

SendPerformerFilterEventCmd::SendPerformerFilterEventCmd(std::optional<SongGenre> genre) : EventCmd("performerFilter") {
    // Without a genre `f` is still written. Passing the optional itself would leave the member
    // out.
    Input("f", genre ? EnumName(*genre) : "");
}

SendPerformerSortEventCmd::SendPerformerSortEventCmd(std::string_view selection) : EventCmd("performerSort") {
    // Shares the member name `f` with the filter event, so only the event name tells a sort from a
    // filter.
    Input("f", selection);
}

SendPerformerUpgradeEventCmd::SendPerformerUpgradeEventCmd(const Performer& performer, int unityLeft,
                                                           const std::map<int, int>& usedShards,
                                                           const std::map<int, int>& remainingShards)
    : EventCmd("performerUpgrade") {
    // Used shards {7: 20, 9: 5} become [{"id":7,"sa":20},{"id":9,"sa":5}], in order of id. An
    // empty map gives an empty list.
    Input("pi", performer.Id())("sa", PayloadsOf(usedShards, DescribeShards));
    Input("il", PayloadsOf(remainingShards, DescribeShards));
    // Level and experience are read now, so the upgrade must be applied before this is
    // constructed.
    Input("fpl", performer.Level())("fxp", performer.Xp())("ul", unityLeft);
}

void SendPerformerUpgradeEventCmd::Execute() {
    auto& settings = Resolve<ILocalSettings>();
    const DateTime now = Clock::UtcNow();
    const bool isFirst = !settings.HasEverUpgradedPerformer();
    // -1 marks the first upgrade on this device, when there is no earlier time to subtract.
    // Otherwise, an upgrade at 12:00:00 followed by one at 12:01:30 gives 90.
    Input("lu", isFirst ? -1 : (now - settings.LastPerformerUpgradeTime()) / std::chrono::seconds(1));

    // Both are written after `lu` is worked out. Written earlier, they would make every upgrade
    // look like a repeat made zero seconds after the last.
    settings.SetHasEverUpgradedPerformer(true);
    settings.SetLastPerformerUpgradeTime(now);
    EventCmd::Execute();
}

SendSongLibraryViewEventCmd::SendSongLibraryViewEventCmd(const std::vector<TelemetryLevelInfo>& songs)
    : EventCmd("SongLibraryScreenView") {
    Input("s", songs);
}

SendSongInfoViewEventCmd::SendSongInfoViewEventCmd(int songId, int level) : EventCmd("songInfoScreenView") {
    Input("si", songId)("lvl", level);
}

SendSongFilterEventCmd::SendSongFilterEventCmd(std::optional<SongGenre> genre) : EventCmd("onSongFilter") {
    Input("f", genre ? EnumName(*genre) : "");
}

SendSongSortEventCmd::SendSongSortEventCmd(std::string_view selection) : EventCmd("onSongSort") {
    Input("f", selection);
}

SendSongFusionEventCmd::SendSongFusionEventCmd(int songId, int oldLevel, int newLevel, SongQuality quality,
                                               const std::vector<TelemetrySongInfo>& fuelSongs,
                                               const std::vector<TelemetrySongInfo>& inventorySongs, int unityCost,
                                               int unityLeft)
    : EventCmd("songFusionEvent") {
    Input("si", songId)("osl", oldLevel)("nsl", newLevel).Named("q", quality);
    Input("uc", unityCost)("ul", unityLeft)("fs", fuelSongs)("is", inventorySongs);
}

SendSongFusionViewEventCmd::SendSongFusionViewEventCmd(int songId, int level, SongQuality quality)
    : EventCmd("songFusionScreenView") {
    Input("si", songId)("lvl", level)("q", quality);
}

SendSongEditEnteredEventCmd::SendSongEditEnteredEventCmd(int concertId, const TelemetrySongInfo& headlinerSong,
                                                         const std::vector<TelemetrySongInfo>& songs)
    : EventCmd("SetListEntered") {
    // The exit event below writes the same members, so the set list before and after an edit can
    // be compared.
    Input("ci", concertId)("hs", headlinerSong)("s", songs);
}

SendSongEditExitEventCmd::SendSongEditExitEventCmd(int concertId, const TelemetrySongInfo& headlinerSong,
                                                   const std::vector<TelemetrySongInfo>& songs)
    : EventCmd("SetListExit") {
    Input("ci", concertId)("hs", headlinerSong)("s", songs);
}

} // namespace backline
