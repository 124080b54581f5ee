#pragma once

#include "server/data/GameData.h"

namespace backline::server {

/// The game-wide texts that clients read by key. The static data among them holds the battle schedules around the
/// present week, and its revision is a hash of its text: a new week or new content replaces every cached copy.
class TitleData {
public:
    /// How far ahead the schedules reach, for a game that is left running.
    static constexpr int WeeksPublished = 8;

    explicit TitleData(const GameData& data) : _data(data) {}

    /// The values of the keys that exist; no keys asks for all but the static data.
    StringMap Read(const std::vector<std::string>& keys, DateTime now, const std::string& contentUrl);

private:
    struct Edition {
        int Revision = 0;
        std::string Document;
    };

    const Edition& EditionOf(int week);

    const GameData& _data;
    std::map<int, Edition> _editionsByWeek;
};

} // namespace backline::server
