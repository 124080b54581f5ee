/*
 * Declares the telemetry events for the performer and song collections, with the small records
 * that their lists are made of. A caller fills the records, constructs the event and executes it.
 * The records turn into JSON through `MapJson` while the event is being constructed, so neither
 * they nor the lists need to outlive that call. The names given in `MapJson` are what the receiver
 * sees, while the field names are free to change.
 */
#pragma once

#include "backend/telemetry/EventCmd.h"
#include "model/data/Enums.h"

namespace backline {

// A forward declaration is enough, since the class is used here only by reference.
class Performer;

/// A performer or a song.
struct TelemetryLevelInfo {
    int Id = 0;
    int Level = 0;

    void MapJson(JsonMap& json) { json("id", Id)("lvl", Level); }
};

// Adds the quality to what `TelemetryLevelInfo` holds. The quality is a string, so the caller
// turns the enum into its name first.
struct TelemetrySongInfo {
    int Id = 0;
    int Level = 0;
    /// A member name of `SongQuality`.
    std::string Quality;

    void MapJson(JsonMap& json) { json("id", Id)("lvl", Level)("q", Quality); }
};

struct TelemetryPerformerInCollectionInfo {
    int Id = 0;
    int ShardsAmount = 0;
    int Level = 0;

    void MapJson(JsonMap& json) { json("id", Id)("sa", ShardsAmount)("lvl", Level); }
};

class SendPerformerCollectionViewEventCmd : public EventCmd {
public:
    explicit SendPerformerCollectionViewEventCmd(const std::vector<TelemetryPerformerInCollectionInfo>& performers);
};

class SendPerformerInfoViewEventCmd : public EventCmd {
public:
    SendPerformerInfoViewEventCmd(int performerId, int level, int shardsAmount);
};

class SendPerformerFilterEventCmd : public EventCmd {
public:
    // An empty optional means that no genre is chosen, and the event is still sent.
    explicit SendPerformerFilterEventCmd(std::optional<SongGenre> genre);
};

/// Takes the order's member name.
class SendPerformerSortEventCmd : public EventCmd {
public:
    explicit SendPerformerSortEventCmd(std::string_view selection);
};

/// The performer is as upgraded, and the shards are counts by shard id. Executing it notes the time on the device.
class SendPerformerUpgradeEventCmd : public EventCmd {
public:
    // Used shards come before remaining ones; both maps have the same type, so the compiler does
    // not notice a swap.
    SendPerformerUpgradeEventCmd(const Performer& performer, int unityLeft, const std::map<int, int>& usedShards,
                                 const std::map<int, int>& remainingShards);
    // Overridden because the time since the last upgrade is measured when the event is sent, not
    // when it is constructed.
    void Execute() override;
};

class SendSongLibraryViewEventCmd : public EventCmd {
public:
    explicit SendSongLibraryViewEventCmd(const std::vector<TelemetryLevelInfo>& songs);
};

class SendSongInfoViewEventCmd : public EventCmd {
public:
    SendSongInfoViewEventCmd(int songId, int level);
};

class SendSongFilterEventCmd : public EventCmd {
public:
    explicit SendSongFilterEventCmd(std::optional<SongGenre> genre);
};

/// Takes the order's member name.
class SendSongSortEventCmd : public EventCmd {
public:
    explicit SendSongSortEventCmd(std::string_view selection);
};

class SendSongFusionEventCmd : public EventCmd {
public:
    // The old level precedes the new one, the fuel precedes the inventory, and the cost precedes
    // what is left. Each pair shares a type, so a swap compiles.
    SendSongFusionEventCmd(int songId, int oldLevel, int newLevel, SongQuality quality,
                           const std::vector<TelemetrySongInfo>& fuelSongs,
                           const std::vector<TelemetrySongInfo>& inventorySongs, int unityCost, int unityLeft);
};

class SendSongFusionViewEventCmd : public EventCmd {
public:
    SendSongFusionViewEventCmd(int songId, int level, SongQuality quality);
};

class SendSongEditEnteredEventCmd : public EventCmd {
public:
    // The headliner's song is passed apart from the list and is not added to it here.
    SendSongEditEnteredEventCmd(int concertId, const TelemetrySongInfo& headlinerSong,
                                const std::vector<TelemetrySongInfo>& songs);
};

class SendSongEditExitEventCmd : public EventCmd {
public:
    SendSongEditExitEventCmd(int concertId, const TelemetrySongInfo& headlinerSong,
                             const std::vector<TelemetrySongInfo>& songs);
};

} // namespace backline
