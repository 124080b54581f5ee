/*
 * Describes story dialogues and what sets them off. A segment holds its messages in order, a
 * priority and the places where it may appear; a trigger holds a type and a number to go with it.
 * The two carry a TriggerId each, by which they can be matched. Places are bit flags, so one
 * segment can name several.
 */
#pragma once

#include "platform/base/Enum.h"

#include <string>
#include <vector>

namespace backline {

class JsonMap;

/// Flags: where a story segment may appear. Members that stand for a scene bear its name.
enum class AppLocations {
    None = 0,
    Loading = 1,
    Hub = 2,
    StoryHub = 4,
    WorldMap = 8,
    Performance = 16,
    Ftue = 32,
    // The values skip 64 and 128 here, and 4096 to 16384 before Settings. They are written out so
    // that each keeps its bit.
    PerformerCollection = 256,
    PerformerView = 512,
    SongCollection = 1024,
    SongFuse = 2048,
    Settings = 32768,
    // Two bits at once: 2 | 256 is 258.
    HubPerformerCollection = Hub | PerformerCollection,
    HubPerformerView = Hub | PerformerView,
    // In two's complement -1 has all bits set, so it overlaps with each place except None.
    Any = -1,
};
BACKLINE_ENUM(AppLocations, None, Loading, Hub, StoryHub, WorldMap, Performance, Ftue, PerformerCollection,
              PerformerView, SongCollection, SongFuse, Settings, HubPerformerCollection, HubPerformerView, Any)

constexpr AppLocations operator|(AppLocations left, AppLocations right) {
    return static_cast<AppLocations>(static_cast<int>(left) | static_cast<int>(right));
}

// True if at least one bit is shared, not only if all are: HubPerformerCollection (258) matches
// Hub (2). None matches nothing, not even Any.
constexpr bool HasFlag(AppLocations flags, AppLocations anyOf) {
    return (static_cast<int>(flags) & static_cast<int>(anyOf)) != 0;
}

enum class FocusedCharacter { None, Left, Right };
BACKLINE_ENUM(FocusedCharacter, None, Left, Right)

enum class TriggerType { Debug, FtueTriggered, WorldMapEnterVenue, PerformanceComplete, PerformerUnlocked };
BACKLINE_ENUM(TriggerType, Debug, FtueTriggered, WorldMapEnterVenue, PerformanceComplete, PerformerUnlocked)

struct NarrativeDialogMessage {
    std::string LeftCharacter;
    std::string RightCharacter;
    // The type is qualified because the member bears the same name and hides it within the struct.
    backline::FocusedCharacter FocusedCharacter{};
    std::string DialogStringId;

    void MapJson(JsonMap& json);
};

/// A story dialogue.
struct NarrativeDialogSegment {
    int SegmentId = 0;
    std::string TriggerId;
    int Priority = 0;
    AppLocations AppLocation{};
    std::vector<NarrativeDialogMessage> DialogMessageList;

    void MapJson(JsonMap& json);
};

struct NarrativeTrigger {
    std::string TriggerId;
    backline::TriggerType TriggerType{};
    /// The tutorial, concert or performer that it watches, by type.
    int TriggerData = 0;

    void MapJson(JsonMap& json);
};

} // namespace backline
