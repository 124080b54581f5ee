/*
 * Reads the story's dialogue segments and the triggers that start them. ReadSegment gathers places
 * and lines into one segment, then stores it apart from its triggers; the two are joined by the
 * segment's name, kept as TriggerId.
 */
#include "packer/data/DataBuild.h"

namespace backline::data {

namespace {

/// "Aurora", "Performer7", or "None" for an empty side.
std::string ReadCharacter(DataBuild& build, const Entry& line, std::string_view side) {
    constexpr std::string_view Performer = "Performer";
    auto name = line.Get<std::string>(side, "None");
    // "Performer7" refers to performer 7. Other names, "None" included, need a text such as
    // N_Character_None.
    if (name.starts_with(Performer))
        build.Refer(line, "performer", name.substr(Performer.size()));
    else // Aurora has a name for each of her expressions.
        build.TextKey(line, "N_Character_" + name);
    return name;
}

void ReadSegment(DataBuild& build, const Entry& entry) {
    NarrativeDialogSegment segment{
        .SegmentId = build.DefineId(entry, "segment"),
        .TriggerId = entry.Get("name"),
        .Priority = entry.Get("priority", 0),
    };
    build.Define(entry, "segment", segment.TriggerId);
    // The places are flags joined into one value, so a segment can show in several. An empty list
    // leaves None, which the check rejects.
    for (const auto place : entry.List<AppLocations>("places"))
        segment.AppLocation = segment.AppLocation | place;
    entry.Check(segment.AppLocation != AppLocations::None, "a segment needs a place to show in");

    for (const Entry& line : entry.Children("Line"))
        segment.DialogMessageList.push_back({ReadCharacter(build, line, "left"), ReadCharacter(build, line, "right"),
                                             line.Get<FocusedCharacter>("speaker"),
                                             build.TextKey(line, line.Get("text"))});
    entry.Check(!segment.DialogMessageList.empty(), "a segment needs a line");

    StaticData& data = build.Data.Static;
    const auto trigger = entry.Get<TriggerType>("trigger");
    // These two triggers depend on a concert, so each concert listed gets its own row: concerts 3
    // and 5 make two rows with the same TriggerId. Other triggers get a single row without a
    // concert.
    if (trigger == TriggerType::WorldMapEnterVenue || trigger == TriggerType::PerformanceComplete) {
        entry.Check(entry.Has("concerts"), "this trigger needs concerts to watch");
        for (const int concert : entry.List<int>("concerts"))
            data.NarrativeTriggers.push_back({segment.TriggerId, trigger, build.Refer(entry, "concert", concert)});
    } else {
        data.NarrativeTriggers.push_back({segment.TriggerId, trigger});
    }
    // Moved last, because the trigger rows above still read the segment's name.
    data.NarrativeSegments.push_back(std::move(segment));
}

} // namespace

void ReadStory(DataBuild& build, const Entry& root) {
    for (const Entry& entry : root.Children("Segment"))
        ReadSegment(build, entry);
}

} // namespace backline::data
