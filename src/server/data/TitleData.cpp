/*
 * Answers reads of title data and adds the asset address and the static data of the present week.
 * A client first reads the manifest, which gives a revision, and then asks for the document whose
 * key ends in that revision. EditionOf builds each week's document once and keeps it for later
 * reads.
 */
#include "server/data/TitleData.h"

#include "model/rules/KnownIds.h"
#include "platform/base/Crypto.h"
#include "platform/base/Ranges.h"
#include "server/battles/BattleEvents.h"

namespace backline::server {

StringMap TitleData::Read(const std::vector<std::string>& keys, DateTime now, const std::string& contentUrl) {
    const int week = BattleEvents::WeekOf(now);
    // Drops editions that Read no longer offers, so a server that runs for months does not pile
    // them up.
    std::erase_if(_editionsByWeek, [week](const auto& entry) { return entry.first < week - 1; });

    StringMap values = _data.TitleData;
    values["AssetBundle"] = contentUrl;
    values[KnownIds::StaticDataManifest] =
        ToJson(std::map<std::string, int>{{_data.ClientVersion, EditionOf(week).Revision}});
    if (keys.empty())
        return values;

    // Keys that do not exist are simply absent from the answer.
    std::erase_if(values, [&](const auto& entry) { return !Contains(keys, entry.first); });
    // Last week's stays, for a client that read the manifest just before the turn of the week.
    for (const int published : {week - 1, week}) {
        const Edition& edition = EditionOf(published);
        if (const auto key = fmt::format("StaticData_{}", edition.Revision); Contains(keys, key))
            values[key] = edition.Document;
    }
    return values;
}

const TitleData::Edition& TitleData::EditionOf(int week) {
    Edition& edition = _editionsByWeek[week];
    // An empty document marks a week that has not been built yet. The returned reference stays
    // good when other weeks are added, as std::map does not move its elements.
    if (edition.Document.empty()) {
        StaticData document = _data.Static;
        // The edition of week 100 holds the schedules of weeks 100 to 107.
        for (int ahead = 0; ahead < WeeksPublished; ++ahead)
            document.BattleOfTheBandsScheduleDataList.push_back(BattleEvents::ScheduleOf(document, week + ahead));
        edition.Document = ToJson(document);
        // Seven hex digits reach at most 268435455, which fits an int; with eight, std::stoi could
        // throw.
        edition.Revision = std::stoi(Sha256Hex(edition.Document).substr(0, 7), nullptr, 16);
    }
    return edition;
}

} // namespace backline::server
