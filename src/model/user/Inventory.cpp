/*
 * Turns the backend's item instances into the player's typed holdings, and answers questions about
 * energy, offers and chests from them. InitializeInventory empties the lists and passes on to
 * AddItemsToInventory, which sorts the instances by class through AddInstance. Energy, price and
 * timing formulas come from the rule classes, which get the stored values along with static data
 * or server time. The two inventory loaders and the two currency methods notify; after other
 * changes that is left to the caller. Chest queries find nothing until SaveCatalogItems has filled
 * the catalogue.
 */
#include "model/user/Inventory.h"

#include "core/helpers/CollectionExtensions.h"
#include "model/data/StaticData.h"
#include "model/rules/ItemIds.h"
#include "model/rules/KnownIds.h"
#include "model/user/AppModel.h"
#include "platform/base/Log.h"

#include <set>

namespace backline {
namespace {

constexpr Logger Log{"InventoryReadWrapper"};

/// None before the static data has arrived.
EnergySystem Regeneration() {
    return StaticData::HasInstance() ? StaticData::Instance().EnergySystemInfo : EnergySystem{};
}

// Makes new performers on each call, so two bands never share one.
std::vector<PerformerPtr> MakeBand(std::span<const int> ids) {
    std::vector<PerformerPtr> band;
    for (const int id : ids)
        band.push_back(std::make_shared<Performer>(id, 1));
    return band;
}

// An absent key is normal and gives the fallback. A key with unreadable text throws instead, so
// that AddItemsToInventory logs the instance rather than loading it with a made-up value. Outer
// spaces are trimmed: " 12 " reads as 12.
int CustomNumber(const StringMap& customData, const std::string& key, int absent) {
    const auto entry = customData.find(key);
    if (entry == customData.end())
        return absent;
    const auto number = ParseNumber<int>(Trim(entry->second));
    if (!number)
        Throw(ExceptionType::Format, "'{}' is not an integer: '{}'", key, entry->second);
    return *number;
}

// Removes at most one entry, and does nothing when the id is not in the list.
template <class List, class Projection>
void EraseFirst(List& list, std::string_view instanceId, Projection projection) {
    if (const auto found = std::ranges::find(list, instanceId, projection); found != list.end())
        list.erase(found);
}

} // namespace

std::shared_ptr<Performer> InventoryReadWrapper::FindPerformer(int id) const {
    // Of two with one id, the newer counts.
    const auto found = std::ranges::find(_performers.rbegin(), _performers.rend(), id, &Performer::Id);
    return found == _performers.rend() ? nullptr : *found;
}

SongPtr InventoryReadWrapper::SongById(std::string_view instanceId) const {
    const auto found = std::ranges::find(_songs, instanceId, &Song::ItemInstanceId);
    return found == _songs.end() ? nullptr : *found;
}

int InventoryReadWrapper::GachaTicketAmount(const std::string& id) const {
    const auto* ticket = GachaTicketById(id);
    return ticket ? ticket->Amount : 0;
}

// Worked out anew on each call from the stored amount, its time and the server time. Nothing is
// written back, so the stored energy can differ from this result.
int InventoryReadWrapper::CurrentEnergyAmount() const {
    return EnergyRules::CurrentAmount(Regeneration(), Energy(), AppModel::ServerTime());
}

std::optional<DateTime> InventoryReadWrapper::GetTimeForNextEnergyPoint() const {
    return EnergyRules::NextPointTime(Regeneration(), Energy(), AppModel::ServerTime());
}

int InventoryReadWrapper::SecondsLeftTillFullEnergy() const {
    return EnergyRules::SecondsTillFull(Regeneration(), Energy(), AppModel::ServerTime());
}

std::int64_t InventoryReadWrapper::GetDailyChestRemainingTimeInSeconds() const {
    return DailyChestRules::RemainingSeconds(_lastDailyChestOpenedTime, AppModel::ServerTime());
}

// Uses the static data without the HasInstance check that Regeneration makes, so call it once that
// data has arrived.
SongLibraryOffer InventoryReadWrapper::GetSongLibraryOffer() const {
    return SongRules::LibraryOffer(StaticData::Instance(), _songLibraryLevel, static_cast<int>(_songs.size()));
}

int InventoryReadWrapper::GetSongSellOffer(const std::vector<std::string>& instanceIds) const {
    int offer = 0;
    // The set drops repeated ids, so a song is priced once. For "a", "a" and "b", with "b" not
    // owned, the offer is the price of "a" alone.
    for (const std::string& id : std::set(instanceIds.begin(), instanceIds.end())) {
        if (const SongPtr song = SongById(id))
            offer += SongRules::SellPrice(StaticData::Instance(), song->Level());
    }
    return offer;
}

FuseSongOffer InventoryReadWrapper::GetFuseSongOffer(const std::vector<std::string>&,
                                                     std::string_view desInstanceId) const {
    const SongPtr destination = SongById(desInstanceId);
    if (!destination)
        Throw(ExceptionType::KeyNotFound, "The player does not own the song '{}'", desInstanceId);
    return {.Level = destination->Level(), .Fuel = destination->CurrentFuel()};
}

CurrencyAmounts InventoryReadWrapper::ChestCurrencyByItemId(const std::string& chestId) const {
    CurrencyAmounts sums;
    // Adds up by currency code, so 50 of a currency in the container and 20 of it in the bundle
    // come out as 70.
    const auto add = [&](const CurrencyAmounts& amounts) {
        for (const auto& [code, amount] : amounts)
            sums[code] += amount;
    };
    const CatalogItem* chest = _catalogItems.Find(chestId);
    if (chest && chest->Container)
        add(chest->Container->VirtualCurrencyContents);
    if (chest && chest->Bundle)
        add(chest->Bundle->BundledVirtualCurrencies);
    return sums;
}

std::vector<std::string> InventoryReadWrapper::ChestItemIds(const std::string& chestId) const {
    std::vector<std::string> ids;
    const auto add = [&](const std::vector<std::string>& listed) {
        // Drops ids that the catalogue lacks, which lets both callers use at() on the result
        // without it throwing. Repeated ids stay, because StackedChestContentByItemId counts them.
        std::ranges::copy_if(listed, std::back_inserter(ids),
                             [&](const auto& id) { return _catalogItems.contains(id); });
    };
    const CatalogItem* chest = _catalogItems.Find(chestId);
    if (chest && chest->Container)
        add(chest->Container->ItemContents);
    if (chest && chest->Bundle)
        add(chest->Bundle->BundledItems);
    return ids;
}

std::vector<CatalogItem> InventoryReadWrapper::ChestContentByItemId(const std::string& chestId) const {
    std::vector<CatalogItem> content;
    for (const std::string& id : ChestItemIds(chestId))
        content.push_back(_catalogItems.at(id));
    return content;
}

std::vector<std::pair<CatalogItem, int>>
InventoryReadWrapper::StackedChestContentByItemId(const std::string& chestId) const {
    std::vector<std::pair<CatalogItem, int>> stacks;
    // A chest listing "a", "b" and "a" gives "a" with 2 and "b" with 1.
    for (const auto& [id, count] : GroupAndCount(ChestItemIds(chestId)))
        stacks.emplace_back(_catalogItems.at(id), count);
    return stacks;
}

std::vector<PerformerPtr> InventoryReadWrapper::GetDefaultPerformers() {
    return MakeBand(KnownIds::DefaultBand);
}

std::vector<PerformerPtr> InventoryReadWrapper::GetFlashbackPerformers() {
    return MakeBand(KnownIds::FlashbackBand);
}

// Currency, library level and catalogue are kept. Do not pass RawInventory() itself as the
// argument: it is emptied here before it would be read.
void InventoryWrapper::InitializeInventory(const std::vector<ItemInstance>& instances) {
    ClearPerformers();
    ClearPerformerShards();
    ClearGachaTickets();
    ClearSongs();
    ClearItems();
    _rawInventory.clear();
    AddItemsToInventory(instances);
}

void InventoryWrapper::AddItemsToInventory(const std::vector<ItemInstance>& instances) {
    // The raw copy takes in every instance, including those that turn out broken below or have a
    // class that AddInstance ignores.
    _rawInventory.insert(_rawInventory.end(), instances.begin(), instances.end());
    for (const ItemInstance& instance : instances) {
        try {
            // Caught one by one, so a broken instance does not keep the ones after it from
            // loading.
            AddInstance(instance);
        } catch (const Exception& error) {
            Log.Error("Item with id `{0}` (`{1}`) is broken. Exception:\n{2}", instance.ItemId, instance.ItemInstanceId,
                      error.ToString());
        }
    }
    // Sent once for the whole batch rather than per item, and also when the batch is empty.
    NotifyAboutChanges(InventoryMember::Performers, InventoryMember::Songs, InventoryMember::GachaTickets,
                       InventoryMember::PerformerShardAmounts);
}

int InventoryWrapper::GetXp(const StringMap& customData) {
    return CustomNumber(customData, ItemDataKey::Xp, 0);
}

// A song without this entry is at level 1, whereas XP and fuel start from 0.
int InventoryWrapper::GetLevel(const StringMap& customData) {
    return CustomNumber(customData, ItemDataKey::Level, 1);
}

int InventoryWrapper::GetFuel(const StringMap& customData) {
    return CustomNumber(customData, ItemDataKey::Fuel, 0);
}

// Custom data is parsed before anything is stored, so an unreadable number leaves the lists as
// they were. Instances of other classes fall through and remain only in the raw inventory.
void InventoryWrapper::AddInstance(const ItemInstance& instance) {
    if (instance.ItemClass == ItemClass::Performer) {
        AddPerformer({StaticIdOf(instance.ItemId), GetXp(instance.CustomData), instance.ItemInstanceId});
    } else if (instance.ItemClass == ItemClass::Song) {
        AddSong(std::make_shared<Song>(StaticIdOf(instance.ItemId), GetLevel(instance.CustomData),
                                       instance.ItemInstanceId, GetFuel(instance.CustomData)));
    } else if (instance.ItemClass == ItemClass::PerformerShard) {
        // Shards and tickets are totals, not separate entries: instances of 5 and 3 with one item
        // id make 8. An instance without remaining uses adds 0.
        AdjustPerformerShardCount(instance.ItemId, instance.RemainingUses.value_or(0));
    } else if (instance.ItemClass == ItemClass::GachaTicket) {
        AddGachaTicket({instance.ItemId, instance.RemainingUses.value_or(0)});
    }
}

void InventoryWrapper::InitializeCurrency(const CurrencyAmounts& amounts) {
    // Zeroed first, so a currency that the amounts leave out ends at 0 instead of keeping its old
    // value.
    _currency = {};
    AddCurrency(amounts);
}

void InventoryWrapper::AddCurrency(const CurrencyAmounts& amounts) {
    _currency.Gems += GetValueOrDefault(amounts, CurrencyCode::Gems);
    _currency.Unity += GetValueOrDefault(amounts, CurrencyCode::Unity);
    // Adds to the stored amount and leaves its time alone. AddEnergy is the one that counts in
    // regeneration.
    _currency.Energy += GetValueOrDefault(amounts, CurrencyCode::Energy);
    NotifyAboutChanges(InventoryMember::Currency);
}

// Must append, since FindPerformer searches from the back to find the newer of two with one id.
void InventoryWrapper::AddPerformer(Performer performer) {
    _performers.push_back(std::make_shared<Performer>(std::move(performer)));
}

void InventoryWrapper::AddSongs(const std::vector<SongPtr>& songs) {
    _songs.insert(_songs.end(), songs.begin(), songs.end());
}

void InventoryWrapper::RemoveSong(std::string_view instanceId) {
    EraseFirst(_songs, instanceId, &Song::ItemInstanceId);
}

void InventoryWrapper::RemoveSongs(const std::vector<std::string>& instanceIds) {
    for (const std::string& id : instanceIds)
        RemoveSong(id);
}

void InventoryWrapper::RemoveItem(std::string_view instanceId) {
    EraseFirst(_items, instanceId, &Item::InstanceId);
}

void InventoryWrapper::RemoveItems(const std::vector<std::string>& instanceIds) {
    for (const std::string& id : instanceIds)
        RemoveItem(id);
}

void InventoryWrapper::AdjustPerformerShardCount(const std::string& shardName, int delta) {
    // Checked before it is stored, so a refused change leaves the count untouched. With 3 held, a
    // delta of -5 throws, while -3 stores 0 and keeps the entry.
    const int count = GetValueOrDefault(_performerShardAmounts, shardName) + delta;
    if (count < 0)
        Throw(ExceptionType::InvalidOperation, "Shard count cannot be < 0: {0}, delta: {1}", shardName, delta);
    _performerShardAmounts[shardName] = count;
}

void InventoryWrapper::AdjustGachaTicketCount(const std::string& id, int delta) {
    // Refers to the amount inside the list, so the addition below changes the ticket itself. An id
    // not seen before gets an entry of 0 first.
    int& amount = TicketAmount(id);
    if (amount + delta < 0)
        Throw(ExceptionType::InvalidOperation, "Gacha Ticket count cannot be < 0: {0}, delta: {1}", id, delta);
    amount += delta;
}

// Finds the ticket's amount or appends a new entry. Use the reference at once, because the next
// appended ticket may move the list's storage.
int& InventoryWrapper::TicketAmount(const std::string& id) {
    const auto held = std::ranges::find(_gachaTickets, id, &GachaTicketCurrency::Id);
    return held != _gachaTickets.end() ? held->Amount : _gachaTickets.emplace_back(GachaTicketCurrency{id}).Amount;
}

void InventoryWrapper::AddEnergy(int amount) {
    // Settles regeneration up to now before adding. If 3 stored points have grown to 5, adding 10
    // stores 15. The matching time must be saved with the amount, or the same waiting time would
    // be counted again.
    const StoredEnergy energy = EnergyRules::Regenerated(Regeneration(), Energy(), AppModel::ServerTime());
    _currency.Energy = energy.Amount + amount;
    _lastModificationTimeForEnergy = energy.ModifiedAt;
}

void InventoryWrapper::SaveCatalogItems(const std::vector<CatalogItem>& items) {
    // Replaces the whole catalogue instead of merging, so items missing from the new list are
    // gone.
    _catalogItems = IndexBy(items, &CatalogItem::ItemId);
}

} // namespace backline
