/*
 * Gathers the records of all data files in one DataBuild and checks how they hang together.
 * BuildGameData runs one reader for each file in a fixed order, and the readers add records while
 * they define ids and refer to others. References are only noted on the way and settled at the
 * end, so a file can name something that a later one defines. Text keys are checked at once,
 * against the English texts loaded by the constructor.
 */
#include "packer/data/DataBuild.h"

#include "core/settings/ClientVersionHelper.h"
#include "model/rules/ItemIds.h"
#include "platform/base/Files.h"

namespace backline::data {

DataBuild::DataBuild(const std::filesystem::path& packed)
    : _levels(packed / "bundles/levels"),
      _texts(FromJson<StringMap>(ReadFile(packed / "resources/Loc/english_builtin.json"))) {
    constexpr std::string_view Suffix = "_builtin";
    // Only tables with the suffix count, and the rest of the name is the language:
    // "english_builtin" is stored as "english".
    for (const auto& file : ListFiles(packed / "resources/Loc", ".json")) {
        const std::string name = file.stem().string();
        if (name.ends_with(Suffix))
            _textsByLanguage[name.substr(0, name.size() - Suffix.size())] = FromJson<StringMap>(ReadFile(file));
    }
}

std::map<std::string, std::string> DataBuild::EveryText(const std::string& key) const {
    std::map<std::string, std::string> texts;
    for (const auto& [language, table] : _textsByLanguage) {
        // A language without this key is left out of the result instead of getting an empty text.
        if (const auto text = table.find(key); text != table.end())
            texts.emplace(language, text->second);
    }
    return texts;
}

void DataBuild::Define(const Entry& entry, std::string_view kind, std::string_view id) {
    // Ids are unique within a kind, so a city 1 and a concert 1 can both exist. The set refuses a
    // second pair of the same kind and id.
    entry.Check(_defined.emplace(kind, id).second, fmt::format("there is already a {} '{}'", kind, id));
}

int DataBuild::DefineId(const Entry& entry, std::string_view kind) {
    const int id = entry.Count("id");
    Define(entry, kind, std::to_string(id));
    return id;
}

void DataBuild::Refer(const Entry& entry, std::string_view kind, std::string_view id) {
    // Never fails by itself. Later mentions of the same id leave the first place untouched, and
    // that is the place an error will show.
    _referred.try_emplace(Name(kind, id), entry.Where());
}

int DataBuild::Refer(const Entry& entry, std::string_view kind, int id) {
    Refer(entry, kind, std::to_string(id));
    return id;
}

void DataBuild::CheckReferences() const {
    // The map is sorted by kind and then id, so with several unknown ids the one reported is the
    // first in that order, not the first in the files.
    for (const auto& [name, where] : _referred) {
        if (!_defined.contains(name))
            Throw(ExceptionType::Content, "{}: unknown {} '{}'", where, name.first, name.second);
    }
}

std::string DataBuild::TextKey(const Entry& entry, std::string key) const {
    entry.Check(_texts.contains(key), fmt::format("unknown text key '{}'", key));
    return key;
}

// The reference points into the catalogue, so finish the item before adding another.
CatalogItem& DataBuild::AddItem(const Entry& entry, const std::string& itemId, const std::string& itemClass) {
    Define(entry, "item", itemId);
    return Data.Catalog.emplace_back(CatalogItem{.ItemId = itemId, .ItemClass = itemClass});
}

// Splits each word into an id and a count, then sorts it into currencies, drop tables or items. An
// absent attribute gives empty contents.
Contents DataBuild::ReadContents(const Entry& entry, std::string_view attribute) {
    Contents contents;
    for (const auto& word : entry.List(attribute)) {
        const auto times = word.find('*');
        const auto id = word.substr(0, times);
        // No star means a count of 1. A count that is not a number becomes 0, so the check below
        // refuses it together with 0 and negative ones.
        const auto count = times == std::string::npos ? 1 : ParseNumber<int>(word.substr(times + 1)).value_or(0);
        entry.Check(count > 0, fmt::format("'{}' needs a count of 1 or more", word));

        if (CurrencyTypeOf(id)) {
            // Currencies are summed, so "UN*100 UN*50" holds 150. They need no definition, hence
            // no reference.
            contents.VirtualCurrencyContents[id] += count;
            continue;
        }
        // The prefix alone tells a table from an item, which is why ReadDropTable insists on it.
        const bool isTable = id.starts_with("drop_");
        Refer(entry, isTable ? "drop table" : "item", id);
        // Items and tables have no count field here. A count of 3 is the id three times in the
        // list.
        std::fill_n(std::back_inserter(isTable ? contents.ResultTableContents : contents.ItemContents), count, id);
    }
    return contents;
}

std::string DataBuild::AddContainer(const Entry& entry, const std::string& itemId, Contents contents) {
    // Not an "item": nothing may hold a container, so none can hold itself.
    Define(entry, "container", itemId);
    Data.Catalog.push_back({.ItemId = itemId, .ItemClass = "container", .Container = std::move(contents)});
    return itemId;
}

// The first is taken by value, so the caller's own contents stay as they were. Repeated ids are
// kept, and amounts of the same currency are added up.
Contents Joined(Contents first, const Contents& second) {
    std::ranges::copy(second.ItemContents, std::back_inserter(first.ItemContents));
    std::ranges::copy(second.ResultTableContents, std::back_inserter(first.ResultTableContents));
    for (const auto& [code, amount] : second.VirtualCurrencyContents)
        first.VirtualCurrencyContents[code] += amount;
    return first;
}

DataBuild BuildGameData(const std::filesystem::path& content, const std::filesystem::path& packed) {
    // A file may use the records of those before it.
    constexpr std::pair<const char*, void (*)(DataBuild&, const Entry&)> Files[] = {
        {"Tuning", ReadTuning},     {"Performers", ReadPerformers},
        {"Songs", ReadSongs},       {"Collectables", ReadCollectables},
        {"Rewards", ReadRewards},   {"Shop", ReadShop},
        {"Campaign", ReadCampaign}, {"Battles", ReadBattles},
        {"Story", ReadStory},
    };

    DataBuild build(packed);
    build.Data.ClientVersion = ClientVersionHelper::GetFeatureVersion();
    for (const auto& [name, read] : Files) {
        const auto file = fmt::format("data/{}.xml", name);
        // The reference wrapper matters: without it the bound function would keep a copy of the
        // build, and the records would be lost with it.
        Entry::ReadFile(ReadFile(content / file), "content/" + file, std::bind_front(read, std::ref(build)));
    }
    // Has to wait until the last file is read, since references may point forward.
    build.CheckReferences();
    return build;
}

} // namespace backline::data
