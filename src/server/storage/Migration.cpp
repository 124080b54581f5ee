#include "server/storage/Migration.h"

#include "model/rules/KnownIds.h"
#include "server/player/Player.h"

#include <charconv>

namespace backline::server {

namespace {

/// The id that an item saved under the starting band's earlier ids has now: one of theirs, or their own shards.
std::string Renumbered(const std::string& itemId) {
    for (const std::string_view kind : {"performer_", "shard_performer_"}) {
        if (!itemId.starts_with(kind))
            continue;
        const std::string_view number = std::string_view(itemId).substr(kind.size());
        int id = 0;
        if (const auto [end, failure] = std::from_chars(number.begin(), number.end(), id);
            failure == std::errc() && end == number.end())
            return fmt::format("{}{}", kind, KnownIds::RenumberedPerformer(id));
    }
    return itemId;
}

/// An owned performer keeps their experience and their shards under the id that they have now. Nothing else that is
/// stored names a performer: progress is by concert, and the keys that the client writes hold tutorials and stories.
void RenumberStartingBand(Database& database) {
    std::string id;
    while (const auto next = database.Run("SELECT id FROM players WHERE id > ? ORDER BY id LIMIT 1", {id})) {
        id = *next;
        auto player = TryFromJson<Player>(database.Run("SELECT document FROM players WHERE id = ?", {id}).value());
        // A document that cannot be read is not served either, and is left as it is.
        if (!player)
            continue;
        for (ItemInstance& item : player->Inventory)
            item.ItemId = Renumbered(item.ItemId);
        database.Run("UPDATE players SET document = ? WHERE id = ?", {ToJson(*player), id});
    }
}

} // namespace

void MarkCurrent(Database& database) {
    database.Run("PRAGMA user_version = 1");
}

void BringUpToDate(Database& database) {
    Transaction transaction(database);
    // Every file of the earlier version is at 0.
    if (database.Run("PRAGMA user_version") != "0")
        return;
    RenumberStartingBand(database);
    MarkCurrent(database);
    transaction.Commit();
}

} // namespace backline::server
