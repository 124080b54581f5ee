/*
 * Turns a login answer into the player's state in memory. LoadSavedPlayer takes one write guard
 * and under it fills the account, the inventory and the progress, then starts the tutorial's
 * progress once the guard is gone. The stored JSON values go through Read, which puts a default in
 * place of one that is absent or cannot be parsed, so a single bad value does not stop the login.
 * SaveLinkStatus also serves the refresh of the account's links.
 */
#include "backend/account/SavedPlayer.h"

#include "model/client/PlayerDataKeys.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/AppModel.h"
#include "model/user/User.h"
#include "platform/base/Log.h"
#include "platform/sdk/backend/AccountCalls.h"

namespace backline {
namespace {

namespace Key = PlayerDataKey;

constexpr Logger Log{"LoginBaseCmd"};

// The stored form of the library level: {"l":3} gives 3. Without a record the default object
// stands, so a player who never upgraded has level 1.
struct SavedLibrary {
    int Level = 1;

    void MapJson(JsonMap& json) { json("l", Level); }
};

DateTime ParseUnixTime(std::string_view text) {
    return DateTime::FromUnixSeconds(FromJson<std::int64_t>(text));
}

/// A default T for a value that is absent or unreadable.
template <class T>
T Read(const UserDataMap& data, const std::string& key, std::string_view readerName,
       T (*parse)(std::string_view) = FromJson<T>) {
    // An absent record is normal, for instance for a new player, and gives the default without a
    // log line.
    const auto record = data.find(key);
    if (record == data.end())
        return {};
    // The error stops here, so the values after this one are still loaded.
    try {
        return parse(record->second.Value);
    } catch (const Exception& error) {
        Log.Error("{} error. {}", readerName, error.Message());
        return {};
    }
}

void LoadAccount(AccountWrapper& account, const LoginResult& login) {
    const auto& payload = login.InfoResultPayload;
    account.UserId = login.PlayFabId;
    account.IsLoggedIn = true;
    account.IsNewPlayer = IsNewPlayer(login);
    account.IsPlayerAgreedTheLicense = payload.UserData.contains(Key::PlayerHasAgreedLicense);
    account.HasPlayerReviewed = payload.UserData.contains(Key::PlayerHasReviewed);
    // An answer without account info is treated as an empty one, which sets both link flags to
    // false.
    SaveLinkStatus(account, payload.AccountInfo.value_or(UserAccountInfo{}));
    // Comes last, so that a listener finds the other account fields already filled.
    account.NotifyAboutChanges(AccountMember::IsLoggedIn);
}

void LoadInventory(InventoryWrapper& inventory, const GetPlayerCombinedInfoResultPayload& payload) {
    const UserDataMap& data = payload.UserReadOnlyData;
    inventory.InitializeInventory(payload.UserInventory);
    inventory.InitializeCurrency(payload.UserVirtualCurrency);
    inventory.SetSongLibraryLevel(Read<SavedLibrary>(data, Key::SongLibraryLevel, "GetSongLibraryCapacity").Level);
    inventory.SaveEnergyLastModificationTime(
        Read(data, Key::LastModificationTimeForEnergy, "GetLastModificationTimeForEnergy", ParseUnixTime));
    // Kept as the raw number of the record, unlike the energy time above; 0 stands for a chest
    // that has no stored time.
    inventory.SaveLastDailyChestOpenedTime(
        Read<std::int64_t>(data, Key::LastDailyChestOpenedTime, "GetLastDailyChestOpenedTime"));
}

void LoadProgress(const UserWriteGuard& user, const GetPlayerCombinedInfoResultPayload& payload) {
    // These are assignments, not merges: an absent value leaves an empty map, so nothing of an
    // earlier player's progress remains. High scores and narrative ids come from UserData, the
    // rest from UserReadOnlyData; a key looked up in the wrong map would silently count as absent.
    user.SagaMap().PerformancesProgress =
        Read<PerformanceProgressById>(payload.UserReadOnlyData, Key::PerformanceProgress, "GetPerformanceProgress");
    user.SagaMap().HighScore = Read<std::map<int, int>>(payload.UserData, Key::HighScore, "GetHighScore");
    user.BattleOfTheBands().BattleProgress = Read<BattleProgressById>(
        payload.UserReadOnlyData, Key::BattleOfTheBandsProgress, "GetBattleOfTheBandsProgress");
    user.BattleOfTheBands().PrizesToAnnounce =
        Read<std::vector<std::string>>(payload.UserReadOnlyData, Key::BattlePrizesPaid, "GetBattlePrizesPaid");
    user.Narrative().SaveCompletedNarrativeSegments(
        Read<std::set<int>>(payload.UserData, Key::CompletedNarrativeIdList, "GetCompletedNarrativeSegments"));
    user.Collectables().HandleLogin(payload.UserInventory);
}

} // namespace

bool IsNewPlayer(const LoginResult& login) {
    // Presence alone decides, whatever the value. The answer does not change within a login, even
    // though MarkAsNotNewPlayerCmd may have been started meanwhile, since it is read from `login`.
    return !login.InfoResultPayload.UserData.contains(Key::NotNewPlayer);
}

void LoadSavedPlayer(const LoginResult& login) {
    const auto& payload = login.InfoResultPayload;
    {
        // The inner block ends the write guard before the tutorial command below is run.
        const auto user = AppModel::WriteUser();
        LoadAccount(user.Account(), login);
        LoadInventory(user.Inventory(), payload);
        LoadProgress(user, payload);
    }
    RunCmd<InitFtueProgressCmd>(
        Read<std::vector<TutorialName>>(payload.UserData, Key::FtueProgress, "GetFtueProgress"));
}

void SaveLinkStatus(AccountWrapper& account, const UserAccountInfo& info) {
    // An info record with an empty id counts as not linked, just like a missing record.
    account.FacebookLinked = info.FacebookInfo && !info.FacebookInfo->FacebookId.empty();
    account.GoogleLinked = info.GoogleInfo && !info.GoogleInfo->GoogleId.empty();
}

} // namespace backline
