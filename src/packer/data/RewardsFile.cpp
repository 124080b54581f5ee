/*
 * Builds what the game hands out: the contents of the new account and of the daily chest, the drop
 * tables and the gacha tabs with their draws. ReadRewards runs the others and fills the shared
 * DataBuild. Drop tables are read before the tabs, since ReadGacha looks its table up among those
 * already stored. A tab then puts that table in a container, and its draws point to the container
 * by id.
 */
#include "model/rules/ItemIds.h"
#include "model/rules/KnownIds.h"
#include "packer/data/DataBuild.h"

#include <cctype>

namespace backline::data {

namespace {

using server::DropRow;
using server::GameData;

// Joins three sources into one list: items named outright, performers of the listed rarities and
// shards of the listed types. The performers and shards must already be in the static data, or
// those lists add nothing. An item reached in two ways is listed twice.
DropRow ReadDropRow(DataBuild& build, const Entry& entry) {
    DropRow row{entry.Count("percent"), entry.List("items")};
    for (const auto rarity : entry.List<CharacterRarity>("performers")) {
        for (const auto& performer : build.Data.Static.Performers) {
            if (performer.Rarity == rarity)
                row.Items.push_back(ItemIdOf(ItemClass::Performer, performer.Id));
        }
    }
    for (const auto type : entry.List<PerformerShardType>("shards")) {
        for (const auto& shard : build.Data.Static.PerformerShards) {
            if (shard.Type == type)
                row.Items.push_back(shard.ItemName);
        }
    }

    // Tested after the rarities and types are expanded, because a row can name a rarity that no
    // performer has and still end up empty.
    entry.Check(!row.Items.empty(), "the row has nothing to draw");
    for (const auto& item : row.Items)
        build.Refer(entry, "item", item);
    return row;
}

void ReadDropTable(DataBuild& build, const Entry& entry) {
    const auto id = entry.Get("id");
    entry.Check(id.starts_with("drop_"), "a drop table's id begins with 'drop_'");
    build.Define(entry, "drop table", id);

    // Rows of 70, 25 and 5 percent pass, while 70 and 25 stop at 95 and fail. A table without rows
    // totals 0 and fails too. The rows keep their order in the file, which CheckStatesOdds relies
    // on.
    int total = 0;
    for (const Entry& row : entry.Children("Row"))
        total += build.Data.DropTables[id].emplace_back(ReadDropRow(build, row)).Percent;
    entry.Check(total == 100, fmt::format("the rows add up to {} percent", total));
}

/// Where the figure stands alone before a percent sign, as "15%", "15 %" or "%15", or npos.
std::size_t FindPercentage(std::string_view text, int percent, std::size_t from) {
    const std::string figure = std::to_string(percent);
    // Past the end counts as no digit, so a figure may close the text. The cast is needed because
    // the text holds bytes outside ASCII, and std::isdigit is undefined for negative values.
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    for (auto place = text.find(figure, from); place != std::string_view::npos; place = text.find(figure, place + 1)) {
        const std::size_t end = place + figure.size();
        // Skips a figure that is part of a longer number: looking for 5 in "15% or 5%", the first
        // 5 has a 1 before it, so the search goes on to the second.
        if ((place > 0 && isDigit(place - 1)) || isDigit(end))
            continue;
        std::string_view after = text.substr(end);
        // The no-break spaces take two and three bytes in UTF-8, so the whole length of the space
        // is cut, not one character.
        for (const std::string_view space : {" ", "\u00A0", "\u202F"}) {
            if (after.starts_with(space))
                after.remove_prefix(space.size());
        }
        // Returns the place behind the figure, so that the search for the next row starts there
        // and two rows of equal odds need two mentions.
        if (after.starts_with('%') || (place > 0 && text[place - 1] == '%'))
            return end;
    }
    return std::string_view::npos;
}

/// Each language's text states the table's percentages, in the table's order.
void CheckStatesOdds(const DataBuild& build, const Entry& entry, const std::string& key,
                     const std::vector<DropRow>& table) {
    for (const auto& [language, text] : build.EveryText(key)) {
        // Starts over for each language and then moves only forward. With rows of 70, 25 and 5,
        // the text "5%, 25%, 70%" fails: 70 is found near the end and no 25 follows it.
        std::size_t place = 0;
        for (const DropRow& row : table) {
            place = FindPercentage(text, row.Percent, place);
            entry.Check(place != std::string::npos,
                        fmt::format("the {} info text does not state the odds of {}%", language, row.Percent));
        }
    }
}

void ReadDraw(DataBuild& build, const Entry& entry, const std::string& containerId, GachaCategory& category) {
    StaticData& data = build.Data.Static;
    // Without a sale price the reduced cost equals the normal one. The button index is the number
    // of draws already in the tab, so the first gets 0; the draw must join the list after this.
    const GachaSetting draw{
        .Id = build.DefineId(entry, "draw"),
        .ContainerId = containerId,
        .IsOneTimePurchase = entry.Get("oneTime", false),
        .GachaCount = entry.Count("count"),
        .TicketCost = entry.Count("tickets"),
        .ReducedTicketCost = entry.Count(entry.Has("salePrice") ? "salePrice" : "tickets"),
        .ButtonImageIndex = static_cast<int>(category.GachaSettingsList.size()),
    };
    data.GachaSettings.push_back(draw);
    category.GachaSettingsList.push_back(draw.Id);

    for (const Entry& tutorial : entry.Children("Tutorial")) {
        // The copy keeps the count, the prices and the button of the real draw and changes the id
        // and the container. It is left out of the category's list, so the tab itself does not
        // name it.
        GachaSetting standIn = draw;
        standIn.Id = build.DefineId(tutorial, "draw");
        standIn.ContainerId =
            build.AddContainer(tutorial, fmt::format("draw_{}", standIn.Id), build.ReadContents(tutorial, "holds"));
        data.GachaSettings.push_back(standIn);
        data.GachaTutorialSettings.push_back({draw.Id, standIn.Id, tutorial.Get<TutorialName>("name")});
    }
}

void ReadGacha(DataBuild& build, const Entry& entry, int priority) {
    const auto name = entry.Get("name");
    GachaCategory category{
        .Id = build.DefineId(entry, "gacha"),
        .TicketId = entry.Get("ticket"),
        .Priority = priority,
        .Enabled = true,
        .ButtonPrefabName = "GachaTab_" + name,
        .PromoPrefabName = "GachaPromo_" + name,
        .TicketImage = "Ticket_" + name,
        .InfoLocId = build.TextKey(entry, entry.Get("info")),
    };
    build.AddItem(entry, category.TicketId, ItemClass::GachaTicket);

    const auto table = build.Data.DropTables.find(entry.Get("table"));
    entry.Check(table != build.Data.DropTables.end(), fmt::format("unknown drop table '{}'", entry.Get("table")));
    CheckStatesOdds(build, entry, category.InfoLocId, table->second);

    // One container serves the whole tab. It holds the id of the drop table, not its rows.
    const auto containerId = build.AddContainer(entry, "gacha_" + name, {.ResultTableContents = {table->first}});
    for (const Entry& draw : entry.Children("Draw"))
        ReadDraw(build, draw, containerId, category);
    // Moved in last, because ReadDraw adds the draws' ids to the category through a reference.
    build.Data.Static.GachaCategories.push_back(std::move(category));
}

} // namespace

void ReadRewards(DataBuild& build, const Entry& root) {
    const Entry newAccount = root.Child("NewAccount");
    build.AddContainer(newAccount, GameData::NewAccountContainer, build.ReadContents(newAccount, "holds"));
    const Entry dailyChest = root.Child("DailyChest");
    build.AddContainer(dailyChest, KnownIds::DailyChest, build.ReadContents(dailyChest, "holds"));
    build.Data.Static.Chests = {{1, KnownIds::DailyChest}};

    for (const Entry& entry : root.Children("DropTable"))
        ReadDropTable(build, entry);

    const auto tabs = root.Children("Gacha");
    root.Check(!tabs.empty(), "the gacha store needs a tab");
    // Counts down, so three tabs get 3, 2 and 1 in the order of the file.
    auto priority = static_cast<int>(tabs.size());
    for (const Entry& entry : tabs)
        ReadGacha(build, entry, priority--);
}

} // namespace backline::data
