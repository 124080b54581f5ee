/*
 * Turns the text typed into the options into ids and amounts, and hands them to commands, forms
 * and popups. Where input is checked, against the inventory or the static data, the check covers
 * the whole list before anything is run or opened, so one bad entry stops the operation with a log
 * line and no partial effect.
 */
#include "tools/debug/options/CollectionCheats.h"

#include "backend/collection/CollectionCmds.h"
#include "backend/collection/DebugHelper.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/services/ServerService.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/base/Json.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/debug/DebugOptions.h"
#include "screens/songs/SongsCollectionViewModel.h"
#include "tools/debug/options/DebugLog.h"
#include "ui/navigation/CollectionStates.h"

namespace backline {
namespace {

// Copies the pieces into strings, so the ids do not depend on how long `text` lives.
std::vector<std::string> ParseIds(std::string_view text) {
    const auto pieces = Split(text, ",");
    return {pieces.begin(), pieces.end()};
}

/// The amounts by shard id. Logs what is wrong with the first entry that is.
std::optional<std::map<int, int>> ParseShardAmounts(std::string_view text) {
    // With shards "a" and "b" of ids 7 and 9, the text "a:3,b:5" becomes {7: 3, 9: 5}.
    std::map<int, int> amounts;
    for (const std::string_view entry : Split(text, ",")) {
        const auto parts = Split(entry, ":");
        // An entry without a colon has a single part and so no quantity, just like one whose
        // second part is no number.
        const auto quantity = parts.size() < 2 ? std::nullopt : ParseNumber<int>(parts[1]);
        const auto* shard =
            quantity ? StaticData::Instance().PerformerShardsByName.Find(std::string(parts[0])) : nullptr;
        // `try_emplace` reports false for an id that is already there, so "a:3,a:2" is refused and
        // not added up to 5.
        if (!shard || !amounts.try_emplace(shard->Id, *quantity).second) {
            DebugLog.Warn("'{}' is not a shard's name with a quantity, or repeats one", entry);
            return std::nullopt;
        }
    }
    return amounts;
}

void OpenSongs(bool enableSellMode) {
    auto& forms = Resolve<IForms>();
    // Closing comes first, or it would take the new form away too.
    forms.CloseAll();
    forms.Open(FormType::SongsCollectionForm, SongsCollectionState{enableSellMode});
}

} // namespace

void SongCheats::LogSongInventory() {
    Console::Write(LogLevel::Info,
                   fmt::format("Logging Songs in player ({}) inventory... ", Resolve<IServerService>().GetPlayerID()));
    const std::size_t count = AppModel::ReadUser().Inventory().Songs().size();
    Console::Write(LogLevel::Info, count == 0 ? "No songs in player inventory"
                                              : fmt::format("Found {} songs in players inventory", count));
}

void SongCheats::GetSongLibraryOffer() {
    const SongLibraryOffer offer = AppModel::ReadUser().Inventory().GetSongLibraryOffer();
    // Doubled braces print as single ones, so level 2 with 50 slots at 100 gives
    // {"Level":2,"Slots":50,"Cost":100}.
    DebugLog.Info(R"({{"Level":{},"Slots":{},"Cost":{}}})", offer.Level, offer.Slots, offer.Cost);
}

void SongCheats::UpgradeSongLibrary() {
    RunCmd<UpgradeSongLibraryCmd>();
}

void SongCheats::GetSongSellOffer() const {
    DebugLog.Info("unity reward: {0}", AppModel::ReadUser().Inventory().GetSongSellOffer(ParseIds(SongInstanceIds)));
}

void SongCheats::SellSong() const {
    const auto ids = ParseIds(SongInstanceIds);
    DebugLog.Info(ToJson(ids));
    // All ids are looked up before the sale, so a single unknown one means that no song is sold.
    for (const std::string& id : ids) {
        if (!AppModel::ReadUser().Inventory().SongById(id))
            return DebugLog.Warn("The player owns no song '{}'", id);
    }
    RunCmd<SellSongCmd>(ids);
}

void SongCheats::EnableOrDisableSellSong() const {
    OpenSongs(IsSellSongEnabled);
    DebugLog.Info("Enable sell song: {0}", IsSellSongEnabled ? "True" : "False");
}

void SongCheats::SimulateSellSongFailure() const {
    // Both are set before the form opens, so that a sale made from it meets them.
    DebugHelper::Current().ShouldThrowError = true;
    DebugHelper::Current().Delay = DelayBySecond;
    OpenSongs(true);
}

void PerformerCheats::OpenPerformerReveal() const {
    if (PerformerRevealCsv.empty())
        return DebugLog.Debug("Performer Reveal CSV cannot be empty");
    PerformerRevealState state;
    // Order and repeats are kept: "2,1,2" reveals performers 2, 1 and 2.
    for (const std::string_view piece : Split(PerformerRevealCsv, ",")) {
        const auto id = ParseNumber<int>(piece);
        if (!id || !StaticData::Instance().PerformersById.contains(*id))
            return DebugLog.Warn("'{}' is not a performer's id", piece);
        state.Performers.push_back(*id);
    }
    Resolve<IPopups>().Open(PopupType::PerformerRevealPopup, state);
    // Reached only on success. The returns above leave the panel open, so the text can be
    // corrected.
    DebugOptions::HidePanel();
}

void PerformerCheats::UsePerformerShards() const {
    const auto amounts = ParseShardAmounts(PerformerShardsDictionary);
    // The parser has already logged the reason.
    if (!amounts)
        return;
    if (!AppModel::ReadUser().Inventory().HasPerformer(PerformerShardsPerformerId))
        return DebugLog.Warn("The player does not own the performer {}", PerformerShardsPerformerId);
    // The handlers are attached before `Execute`, so that even a command that ends at once reports
    // its outcome.
    MakeCmd<UsePerformerShardsCmd>(PerformerShardsPerformerId, *amounts)
        ->IfOk([] { DebugLog.Debug("OK"); })
        .IfError([](const Exception& error) { DebugLog.Debug("ERROR: {0}", error.ToString()); })
        .Execute();
}

} // namespace backline
