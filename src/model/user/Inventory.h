#pragma once

#include "model/band/Performer.h"
#include "model/band/Song.h"
#include "model/data/LookupTable.h"
#include "model/rules/EnergyRules.h"
#include "model/rules/SongRules.h"
#include "model/user/ObservableProperties.h"
#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {

struct Currency {
    int Gems = 0;
    /// The soft currency.
    int Unity = 0;
    /// As stored. The amount now is `CurrentEnergyAmount`.
    int Energy = 0;

    bool operator==(const Currency&) const = default;
};

struct GachaTicketCurrency {
    /// The ticket's catalogue item id.
    std::string Id;
    int Amount = 0;

    bool operator==(const GachaTicketCurrency&) const = default;
    void MapJson(JsonMap& json) { json("id", Id)("a", Amount); }
};

/// An owned thing of no particular kind.
struct Item {
    ItemType Type{};
    int Id = 0;
    std::string InstanceId;
    std::string Name;
};

/// What a chest pays: counts by shard id and by song id, and soft currency.
struct ChestReward {
    std::map<int, int> PerformerShardReward;
    std::map<int, int> SongReward;
    int UnityReward = 0;
};

struct PerformerStats {
    float Harmony = 0;
    float Lyrics = 0;
    float Melody = 0;
    float Rhythm = 0;

    void MapJson(JsonMap& json) { json("h", Harmony)("l", Lyrics)("m", Melody)("r", Rhythm); }
};

struct FuseSongOffer {
    int UnityCost = 0;
    int Level = 0;
    int Fuel = 0;
};

enum class InventoryMember {
    Items,
    Performers,
    Songs,
    GachaTickets,
    SongLibraryLevel,
    Currency,
    CatalogItems,
    PerformerShardAmounts,
    LastDailyChestOpenedTime,
};

/// What the player owns, and the catalogue of what there is. The backend is the authority; this is a working copy.
class InventoryReadWrapper : public ObservableProperties<InventoryMember> {
public:
    const std::vector<Item>& Items() const { return _items; }
    std::vector<PerformerPtr> Performers() const { return {_performers.begin(), _performers.end()}; }
    std::vector<SongPtr> Songs() const { return _songs; }
    const std::vector<GachaTicketCurrency>& GachaTickets() const { return _gachaTickets; }
    /// By the shards' catalogue item ids. An entry may hold 0.
    const OrderedMap<std::string, int>& PerformerShardAmounts() const { return _performerShardAmounts; }
    const backline::Currency& Currency() const { return _currency; }
    int SongLibraryLevel() const { return _songLibraryLevel; }
    /// In Unix seconds.
    std::int64_t LastDailyChestOpenedTime() const { return _lastDailyChestOpenedTime; }
    /// As the backend sent it, with the classes that the game does not model.
    const std::vector<ItemInstance>& RawInventory() const { return _rawInventory; }
    const LookupTable<std::string, CatalogItem>& CatalogItems() const { return _catalogItems; }

    /// Null for what the player does not own.
    PerformerPtr PerformerById(int id) const { return FindPerformer(id); }
    bool HasPerformer(int id) const { return FindPerformer(id) != nullptr; }
    SongPtr SongById(std::string_view instanceId) const;
    const GachaTicketCurrency* GachaTicketById(const std::string& id) const { return FindById(_gachaTickets, id); }
    int GachaTicketAmount(const std::string& id) const;

    StoredEnergy Energy() const { return {_currency.Energy, _lastModificationTimeForEnergy}; }
    int CurrentEnergyAmount() const;
    bool HasEnoughEnergy(int targetAmount) const { return CurrentEnergyAmount() >= targetAmount; }
    std::optional<DateTime> GetTimeForNextEnergyPoint() const;
    int SecondsLeftTillFullEnergy() const;
    /// The chest can be opened at 0 or less.
    std::int64_t GetDailyChestRemainingTimeInSeconds() const;

    SongLibraryOffer GetSongLibraryOffer() const;
    /// Ids that are repeated or not owned add nothing.
    int GetSongSellOffer(const std::vector<std::string>& instanceIds) const;
    /// Throws KeyNotFound unless the destination is owned.
    FuseSongOffer GetFuseSongOffer(const std::vector<std::string>& instanceIds, std::string_view desInstanceId) const;

    /// What a chest of the catalogue holds, its container before its bundle. Empty for an unknown chest.
    CurrencyAmounts ChestCurrencyByItemId(const std::string& chestId) const;
    std::vector<CatalogItem> ChestContentByItemId(const std::string& chestId) const;
    std::vector<std::pair<CatalogItem, int>> StackedChestContentByItemId(const std::string& chestId) const;

    /// The band for tools that have no player's band to use.
    static std::vector<PerformerPtr> GetDefaultPerformers();
    static std::vector<PerformerPtr> GetFlashbackPerformers();

protected:
    std::shared_ptr<Performer> FindPerformer(int id) const;

    std::vector<Item> _items;
    std::vector<std::shared_ptr<Performer>> _performers;
    std::vector<SongPtr> _songs;
    std::vector<GachaTicketCurrency> _gachaTickets;
    OrderedMap<std::string, int> _performerShardAmounts;
    backline::Currency _currency;
    int _songLibraryLevel = 1;
    std::int64_t _lastDailyChestOpenedTime = 0;
    DateTime _lastModificationTimeForEnergy;
    std::vector<ItemInstance> _rawInventory;
    LookupTable<std::string, CatalogItem> _catalogItems;

private:
    std::vector<std::string> ChestItemIds(const std::string& chestId) const;
};

class InventoryWrapper : public InventoryReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;

    /// These four notify by themselves. A broken instance is logged and skipped.
    void InitializeInventory(const std::vector<ItemInstance>& instances);
    void AddItemsToInventory(const std::vector<ItemInstance>& instances);
    void InitializeCurrency(const CurrencyAmounts& amounts);
    void AddCurrency(const CurrencyAmounts& amounts);

    /// These read an instance's custom data. They throw Format for a value that is no integer.
    static int GetXp(const StringMap& customData);
    static int GetLevel(const StringMap& customData);
    static int GetFuel(const StringMap& customData);

    std::shared_ptr<Performer> PerformerById(int id) { return FindPerformer(id); }
    void AddPerformer(Performer performer);
    void ClearPerformers() { _performers.clear(); }

    void AddSong(SongPtr song) { _songs.push_back(std::move(song)); }
    void AddSongs(const std::vector<SongPtr>& songs);
    void RemoveSong(std::string_view instanceId);
    void RemoveSongs(const std::vector<std::string>& instanceIds);
    void ClearSongs() { _songs.clear(); }

    void AddItem(Item item) { _items.push_back(std::move(item)); }
    void RemoveItem(std::string_view instanceId);
    void RemoveItems(const std::vector<std::string>& instanceIds);
    void ClearItems() { _items.clear(); }

    /// Both adjustments throw InvalidOperation rather than go below 0.
    void AdjustPerformerShardCount(const std::string& shardName, int delta);
    void ClearPerformerShards() { _performerShardAmounts.clear(); }
    void AdjustGachaTicketCount(const std::string& id, int delta);
    void AddGachaTicket(const GachaTicketCurrency& ticket) { TicketAmount(ticket.Id) += ticket.Amount; }
    void ClearGachaTickets() { _gachaTickets.clear(); }

    void SaveGems(int gems) { _currency.Gems = gems; }
    void SaveUnity(int unity) { _currency.Unity = unity; }
    /// Leaves the time alone: the caller saves the one at which the backend charged the energy.
    void ReduceEnergyBy(int amount) { _currency.Energy = CurrentEnergyAmount() - amount; }
    /// On top of what has regenerated, as the backend does it.
    void AddEnergy(int amount);
    void SaveEnergyLastModificationTime(DateTime time) { _lastModificationTimeForEnergy = time; }

    void SetSongLibraryLevel(int level) { _songLibraryLevel = level; }
    void SaveLastDailyChestOpenedTime(std::int64_t unixSeconds) { _lastDailyChestOpenedTime = unixSeconds; }
    /// Throws InvalidArgument, and keeps the old catalogue, when two items have one id.
    void SaveCatalogItems(const std::vector<CatalogItem>& items);

private:
    void AddInstance(const ItemInstance& instance);
    int& TicketAmount(const std::string& id);
};

} // namespace backline
