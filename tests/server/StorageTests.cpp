/*
 * Checks that a database of an earlier version has the ids of the starting band and their shards
 * changed exactly once, and that a new database is left as it was written. Each test saves one
 * player and then reads the holdings twice, opening the file anew each time.
 */
#include "model/rules/ItemIds.h"
#include "platform/base/Files.h"
#include "server/storage/Storage.h"

#include <gmock/gmock.h>

namespace backline::server {
namespace {

class Upgrade : public testing::Test {
protected:
    std::filesystem::path File() const { return Folder.Path() / "server.db"; }

    /// A player of the earlier ids: Ama 1, Juno 9, Teo 16, Wren 22.
    static Player Returning() {
        const auto performer = [](int id, int xp) {
            return ItemInstance{ItemIdOf(ItemClass::Performer, id),
                                fmt::format("p{}", id),
                                ItemClass::Performer,
                                std::nullopt,
                                {{ItemDataKey::Xp, std::to_string(xp)}}};
        };
        const auto shards = [](std::string id, int count) {
            return ItemInstance{id, id, ItemClass::PerformerShard, count, {}};
        };
        // The xp values differ, so they show where each performer went. Performer 2 and the
        // generic shards are outside the band and must stay as they are.
        return {.Id = "returning",
                .Title = "title",
                .Inventory = {performer(1, 900), performer(9, 40), performer(16, 3), performer(22, 1), performer(2, 7),
                              shards("shard_performer_1", 5), shards("shard_performer_16", 2),
                              shards("shard_performer_2", 4), shards("shard_generic", 3)}};
    }

    /// What each item id holds: xp for a performer, the count of a stack.
    std::map<std::string, int> Holdings() {
        std::map<std::string, int> held;
        // Opening the storage again on each call gives a repeated upgrade the chance to show.
        for (const ItemInstance& item : Storage(File()).LoadPlayer("returning").Inventory) {
            held[item.ItemId] =
                item.RemainingUses ? *item.RemainingUses : std::stoi(item.CustomData.at(ItemDataKey::Xp));
        }
        return held;
    }

    TemporaryDirectory Folder;
};

TEST_F(Upgrade, AnEarlierDatabaseGivesTheStartingBandTheirNewIdsAndShardsOnce) {
    Storage(File()).SavePlayer(Returning());
    // The earlier version left the file's version at zero.
    Database(File()).Run("PRAGMA user_version = 0");

    // Ids 1 and 22 trade places, as do 9 and 16: the 900 xp of performer_1 must be found under
    // performer_22. A second run would therefore swap them back.
    const std::map<std::string, int> moved{
        {"performer_22", 900},    {"performer_16", 40},     {"performer_9", 3},
        {"performer_1", 1},       {"performer_2", 7},       {"shard_performer_22", 5},
        {"shard_performer_9", 2}, {"shard_performer_2", 4}, {"shard_generic", 3},
    };
    EXPECT_EQ(Holdings(), moved);
    EXPECT_EQ(Holdings(), moved);
}

TEST_F(Upgrade, ANewDatabaseIsAlreadyCurrent) {
    Storage(File()).SavePlayer(Returning());
    const auto written = Holdings();
    EXPECT_EQ(written.at("performer_1"), 900);
    EXPECT_EQ(Holdings(), written);
}

} // namespace
} // namespace backline::server
