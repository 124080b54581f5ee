#pragma once

#include "packer/data/Entry.h"
#include "server/data/GameData.h"

#include <filesystem>

namespace backline::data {

/// What a container holds, as a designer writes it: "shard_generic*3 UN*150 drop_keepsakes".
using Contents = CatalogItemContainerInfo;

/// The game's data while its files are being read, with the ids that they define and name.
class DataBuild {
public:
    /// `packed` is the output folder, which holds the texts and levels already.
    explicit DataBuild(const std::filesystem::path& packed);

    /// Fails when the id is taken.
    void Define(const Entry& entry, std::string_view kind, std::string_view id);
    /// Defines the entry's number "id", and returns it.
    int DefineId(const Entry& entry, std::string_view kind);
    /// Notes an id that some file, earlier or later, must define.
    void Refer(const Entry& entry, std::string_view kind, std::string_view id);
    int Refer(const Entry& entry, std::string_view kind, int id);
    /// Throws Content for the first id that was named and never defined.
    void CheckReferences() const;

    /// Returns the key, and fails when it has no English text.
    std::string TextKey(const Entry& entry, std::string key) const;
    const std::string& EnglishText(const std::string& key) const { return _texts.at(key); }
    /// The key's text in every language, English among them, by the name of the language.
    std::map<std::string, std::string> EveryText(const std::string& key) const;
    const std::filesystem::path& Levels() const { return _levels; }

    CatalogItem& AddItem(const Entry& entry, const std::string& itemId, const std::string& itemClass);
    Contents ReadContents(const Entry& entry, std::string_view attribute);
    /// Returns the id.
    std::string AddContainer(const Entry& entry, const std::string& itemId, Contents contents);

    server::GameData Data;

private:
    using Name = std::pair<std::string, std::string>;

    std::filesystem::path _levels;
    StringMap _texts;
    std::map<std::string, StringMap> _textsByLanguage;
    std::set<Name> _defined;
    /// With the place that first named each.
    std::map<Name, std::string> _referred;
};

/// The two, one after the other.
Contents Joined(Contents first, const Contents& second);

// One for each file of content/data.
void ReadTuning(DataBuild& build, const Entry& root);
void ReadPerformers(DataBuild& build, const Entry& root);
void ReadSongs(DataBuild& build, const Entry& root);
void ReadCollectables(DataBuild& build, const Entry& root);
void ReadRewards(DataBuild& build, const Entry& root);
void ReadShop(DataBuild& build, const Entry& root);
void ReadCampaign(DataBuild& build, const Entry& root);
void ReadBattles(DataBuild& build, const Entry& root);
void ReadStory(DataBuild& build, const Entry& root);

/// Reads them all. Throws Content, with file and line, at the first fault.
DataBuild BuildGameData(const std::filesystem::path& content, const std::filesystem::path& packed);

} // namespace backline::data
