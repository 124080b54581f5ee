/*
 * Keeps the player's progress, preferences and counters in the key-value store behind
 * VivizevavoPlayerPrefs. Nothing is held in the object: getters read the store afresh, and setters
 * hand their value straight to it. Flags and numbers have entries of their own, while maps, sets
 * and lists are saved whole as JSON text, so changing one element means reading the collection,
 * altering the copy and storing it again. Performer selections saved under earlier ids are
 * translated as they are read, until a new selection replaces them.
 */
#include "ui/settings/LocalSettings.h"

#include "core/localization/LocalizationHelper.h"
#include "core/settings/Const.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/rules/KnownIds.h"
#include "platform/base/Json.h"
#include "platform/sdk/Device.h"

#include <ranges>

namespace backline {
namespace {

namespace Prefs = VivizevavoPlayerPrefs;

namespace Key {

// These strings name the saved entries, and some differ from their constants, such as
// "SongCollectionSortingMethod" for SongsCollectionSortingMethod. A changed string no longer finds
// what was saved under the old one, so rename only the constant.
constexpr std::string_view RegisteredPlayer = "RegisteredPlayer";
constexpr std::string_view IntroFlashbackFinished = "IntroFlashbackFinished";
constexpr std::string_view StaticDataManifest = "StaticDataManifest";
constexpr std::string_view PreferredLanguage = "PreferredLanguage";
constexpr std::string_view SfxVolumeValue = "SFXVolumeValue";
constexpr std::string_view MusicVolumeValue = "MusicVolumeValue";
constexpr std::string_view LastMapNode = "LastMapNode";
constexpr std::string_view SongsCollectionSortingMethod = "SongCollectionSortingMethod";
constexpr std::string_view PerformersCollectionSortingMethod = "PerformersCollectionSortingMethod";
constexpr std::string_view PreferedPerformerSelection = "PerformerSelection";
/// The selection as it was saved under the starting band's earlier ids.
constexpr std::string_view EarlierPerformerSelection = "LastPerformerSelection";
constexpr std::string_view PreferedSongSelection = "LastSongSelection";
constexpr std::string_view BandEditFilteringMethod = "BandEditFilteringMethod";
constexpr std::string_view DontAskAgainAboutLowBandPower = "DontAskAboutLowBandPower";
constexpr std::string_view HasSeenLowBandPowerPopup = "HasSeenLowBandPowerPopup";
constexpr std::string_view GlobalTutorialStep = "GlobalTutorialStep";
constexpr std::string_view FtueProgress = "FtueProgress";
constexpr std::string_view CompletedNarrativeSegments = "CompletedNarrativeIdList";
constexpr std::string_view HasEverUpgradedPerformer = "HasEverUpgradedPerformer";
constexpr std::string_view LastPerformerUpgradeTime = "LastPerformerUpgradeTime";
constexpr std::string_view SpentEnergy = "SpentEnergy";
constexpr std::string_view CollectableBreadcrumbs = "CollectableBreadcrumbs";

// Gives each concert an entry of its own: id 7 is counted under "NumberOfTimesConcertEntered_7".
std::string TimesEntered(int concertId) {
    return fmt::format("NumberOfTimesConcertEntered_{0}", concertId);
}

} // namespace Key

// Both volumes read as this until another value has been saved.
constexpr int FullVolume = 100;

// The store deals in longs, so the value is narrowed. The entries read through here are written
// from ints in this class, so they fit.
int GetInt(std::string_view key, int defaultValue) {
    return static_cast<int>(Prefs::GetLong(key, defaultValue));
}

// A missing entry is parsed as the JSON text null, and text that does not parse becomes an empty
// T. Callers therefore cannot tell unreadable text from an empty collection.
template <class T>
T GetJson(std::string_view key) {
    return TryFromJson<T>(Prefs::GetStringDecrypted(key, "null")).value_or(T{});
}

} // namespace

// Empties the whole store, not just the keys listed above: node difficulties, concert counters and
// the document and revision that StaticDataLoader keeps there go too. Afterwards the getters fall
// back to their defaults, such as 100 for the volumes.
void LocalSettings::Clear() {
    Prefs::DeleteAll();
}

bool LocalSettings::RegisteredPlayer() const {
    return Prefs::GetBool(Key::RegisteredPlayer, false);
}

void LocalSettings::SetRegisteredPlayer(bool value) {
    Prefs::SetBool(Key::RegisteredPlayer, value);
}

bool LocalSettings::IntroFlashbackFinished() const {
    return Prefs::GetBool(Key::IntroFlashbackFinished, false);
}

void LocalSettings::SetIntroFlashbackFinished(bool value) {
    Prefs::SetBool(Key::IntroFlashbackFinished, value);
}

std::map<std::string, int> LocalSettings::StaticDataManifest() const {
    return GetJson<std::map<std::string, int>>(Key::StaticDataManifest);
}

void LocalSettings::SetStaticDataManifest(const std::map<std::string, int>& value) {
    Prefs::SetString(Key::StaticDataManifest, ToJson(value));
}

// The key is defined in Const, not in the list above, and no default is passed for a missing
// entry.
std::string LocalSettings::AssetBundleRemoteUrl() const {
    return Prefs::GetStringDecrypted(Const::AssetBundleRemoteUrlKey);
}

void LocalSettings::SetAssetBundleRemoteUrl(const std::string& value) {
    Prefs::SetString(Const::AssetBundleRemoteUrlKey, value);
}

// Until a language has been saved, it is worked out from the device's language on each call and
// not stored, so a change of the system language still counts. Once one is saved, the device is no
// longer asked.
std::string LocalSettings::PreferredLanguage() const {
    if (Prefs::HasKey(Key::PreferredLanguage))
        return Prefs::GetStringDecrypted(Key::PreferredLanguage);
    return LocalizationHelper::DetectBestSupportedLanguage(sdk::Device::SystemLanguage());
}

void LocalSettings::SetPreferredLanguage(const std::string& value) {
    Prefs::SetString(Key::PreferredLanguage, value);
}

int LocalSettings::SfxVolumeValue() const {
    return GetInt(Key::SfxVolumeValue, FullVolume);
}

void LocalSettings::SetSfxVolumeValue(int value) {
    Prefs::SetLong(Key::SfxVolumeValue, value);
}

int LocalSettings::MusicVolumeValue() const {
    return GetInt(Key::MusicVolumeValue, FullVolume);
}

void LocalSettings::SetMusicVolumeValue(int value) {
    Prefs::SetLong(Key::MusicVolumeValue, value);
}

// The caller's nodeKey is the store key as it stands, with no prefix, so it must differ from the
// names in Key. A node without an entry has difficulty 0.
int LocalSettings::GetNodeDifficulty(const std::string& nodeKey) const {
    return GetInt(nodeKey, 0);
}

void LocalSettings::SetNodeDifficulty(const std::string& nodeKey, int nodeDifficulty) {
    Prefs::SetLong(nodeKey, nodeDifficulty);
}

// Without a saved node the answer is 1, not 0.
int LocalSettings::LastMapNode() const {
    return GetInt(Key::LastMapNode, 1);
}

void LocalSettings::SetLastMapNode(int value) {
    Prefs::SetLong(Key::LastMapNode, value);
}

int LocalSettings::SongsCollectionSortingMethod() const {
    return GetInt(Key::SongsCollectionSortingMethod, 0);
}

void LocalSettings::SetSongsCollectionSortingMethod(int value) {
    Prefs::SetLong(Key::SongsCollectionSortingMethod, value);
}

int LocalSettings::PerformersCollectionSortingMethod() const {
    return GetInt(Key::PerformersCollectionSortingMethod, 0);
}

void LocalSettings::SetPerformersCollectionSortingMethod(int value) {
    Prefs::SetLong(Key::PerformersCollectionSortingMethod, value);
}

// The present key wins whenever it exists. Only when it is missing and the earlier one is there
// are the ids translated, with the roles left as they are. The result is not written back, so the
// translation is repeated on each read until a selection is saved.
std::map<CharacterRole, int> LocalSettings::PreferedPerformerSelection() const {
    if (Prefs::HasKey(Key::PreferedPerformerSelection) || !Prefs::HasKey(Key::EarlierPerformerSelection))
        return GetJson<std::map<CharacterRole, int>>(Key::PreferedPerformerSelection);
    auto selection = GetJson<std::map<CharacterRole, int>>(Key::EarlierPerformerSelection);
    // The reference makes the new ids land in the map itself; with a copy, the earlier ids would
    // be returned.
    for (int& id : std::views::values(selection))
        id = KnownIds::RenumberedPerformer(id);
    return selection;
}

void LocalSettings::SetPreferedPerformerSelection(const std::map<CharacterRole, int>& value) {
    // Saved under a key of its own, so that a selection under the earlier ids is never read as one under the new.
    Prefs::SetString(Key::PreferedPerformerSelection, ToJson(value));
    // Comes after the write, so the selection is under at least one key throughout. In the other
    // order, an interruption between the two calls could lose it.
    Prefs::DeleteKey(Key::EarlierPerformerSelection);
}

std::map<SongSlot, int> LocalSettings::PreferedSongSelection() const {
    return GetJson<std::map<SongSlot, int>>(Key::PreferedSongSelection);
}

void LocalSettings::SetPreferedSongSelection(const std::map<SongSlot, int>& value) {
    Prefs::SetString(Key::PreferedSongSelection, ToJson(value));
}

// Only a missing key means no filter. Without this check, the default of 0 would pass for a genre.
std::optional<SongGenre> LocalSettings::BandEditFilteringMethod() const {
    if (!Prefs::HasKey(Key::BandEditFilteringMethod))
        return std::nullopt;
    return static_cast<SongGenre>(GetInt(Key::BandEditFilteringMethod, 0));
}

// Having no filter is saved as the absence of the entry, which is what the getter looks for.
void LocalSettings::SetBandEditFilteringMethod(std::optional<SongGenre> value) {
    if (value)
        Prefs::SetLong(Key::BandEditFilteringMethod, static_cast<int>(*value));
    else
        Prefs::DeleteKey(Key::BandEditFilteringMethod);
}

bool LocalSettings::DontAskAgainAboutLowBandPower() const {
    return Prefs::GetBool(Key::DontAskAgainAboutLowBandPower, false);
}

void LocalSettings::SetDontAskAgainAboutLowBandPower(bool value) {
    Prefs::SetBool(Key::DontAskAgainAboutLowBandPower, value);
}

bool LocalSettings::HasSeenLowBandPowerPopup() const {
    return Prefs::GetBool(Key::HasSeenLowBandPowerPopup, false);
}

void LocalSettings::SetHasSeenLowBandPowerPopup(bool value) {
    Prefs::SetBool(Key::HasSeenLowBandPowerPopup, value);
}

int LocalSettings::GlobalTutorialStep() const {
    return GetInt(Key::GlobalTutorialStep, 0);
}

void LocalSettings::SetGlobalTutorialStep(int value) {
    Prefs::SetLong(Key::GlobalTutorialStep, value);
}

// Drops repeats and keeps the first of each in its place, so a stored A, B, A reads as A, B. The
// setter saves the list as given, so only readers that come through here are spared the repeats.
std::vector<TutorialName> LocalSettings::FtueProgress() const {
    auto tutorials = GetJson<std::vector<TutorialName>>(Key::FtueProgress);
    std::set<TutorialName> seen;
    // The second part of insert's result is false for a tutorial already seen. The set is captured
    // by reference because the algorithm may copy the predicate, and the copies must share it.
    std::erase_if(tutorials, [&](TutorialName tutorial) { return !seen.insert(tutorial).second; });
    return tutorials;
}

void LocalSettings::SetFtueProgress(const std::vector<TutorialName>& value) {
    Prefs::SetString(Key::FtueProgress, ToJson(value));
}

std::set<int> LocalSettings::CompletedNarrativeSegments() const {
    return GetJson<std::set<int>>(Key::CompletedNarrativeSegments);
}

void LocalSettings::SetCompletedNarrativeSegments(const std::set<int>& value) {
    Prefs::SetString(Key::CompletedNarrativeSegments, ToJson(value));
}

// Marking a segment twice changes nothing, as the set holds each id once.
void LocalSettings::MarkNarrativeSegmentAsComplete(int segmentId) {
    auto segments = CompletedNarrativeSegments();
    segments.insert(segmentId);
    SetCompletedNarrativeSegments(segments);
}

// An id that was not marked is no error: erase finds nothing and the same set is saved again.
void LocalSettings::UnmarkNarrativeSegmentAsComplete(int segmentId) {
    auto segments = CompletedNarrativeSegments();
    segments.erase(segmentId);
    SetCompletedNarrativeSegments(segments);
}

// Parses the stored set on each call; to test many segments, fetch the set once instead.
bool LocalSettings::IsNarrativeSegmentComplete(int segmentId) const {
    return CompletedNarrativeSegments().contains(segmentId);
}

bool LocalSettings::HasEverUpgradedPerformer() const {
    return Prefs::GetBool(Key::HasEverUpgradedPerformer, false);
}

void LocalSettings::SetHasEverUpgradedPerformer(bool value) {
    Prefs::SetBool(Key::HasEverUpgradedPerformer, value);
}

// With nothing saved, -1 gives the second before the Unix epoch, so the result is a very early
// time rather than an empty one.
DateTime LocalSettings::LastPerformerUpgradeTime() const {
    return DateTime::FromUnixSeconds(Prefs::GetLong(Key::LastPerformerUpgradeTime, -1));
}

// Whole seconds are stored, so a finer part of the time does not survive saving and loading.
void LocalSettings::SetLastPerformerUpgradeTime(DateTime value) {
    Prefs::SetLong(Key::LastPerformerUpgradeTime, value.UnixSeconds());
}

int LocalSettings::NumberOfTimesConcertEntered(int concertId) const {
    return GetInt(Key::TimesEntered(concertId), 0);
}

// The first call finds no entry, reads 0 and stores 1.
void LocalSettings::IncrementNumberOfTimesConcertEntered(int concertId) {
    Prefs::SetLong(Key::TimesEntered(concertId), NumberOfTimesConcertEntered(concertId) + 1);
}

int LocalSettings::SpentEnergy() const {
    return GetInt(Key::SpentEnergy, 0);
}

// Adds to a running total instead of replacing it: 5 and then 3 leave 8. Within this class, only
// Clear removes the total.
void LocalSettings::RememberSpentEnergy(int amount) {
    Prefs::SetLong(Key::SpentEnergy, SpentEnergy() + amount);
}

// The map is a temporary copy, so the false entry that operator[] adds for an unknown id is never
// saved.
bool LocalSettings::GetCollectableBreadcrumb(int id) const {
    return CollectableBreadcrumbs()[id];
}

void LocalSettings::SetCollectableBreadcrumb(int id) {
    StoreCollectableBreadcrumb(id, true);
}

void LocalSettings::UnsetCollectableBreadcrumb(int id) {
    StoreCollectableBreadcrumb(id, false);
}

std::map<int, bool> LocalSettings::CollectableBreadcrumbs() const {
    return GetJson<std::map<int, bool>>(Key::CollectableBreadcrumbs);
}

void LocalSettings::SetCollectableBreadcrumbs(const std::map<int, bool>& value) {
    Prefs::SetString(Key::CollectableBreadcrumbs, ToJson(value));
}

// Unsetting keeps the id with the value false: after 12 is set and unset, the saved map still
// holds 12. Readers of the whole map must therefore look at the value and not just at whether the
// id is there.
void LocalSettings::StoreCollectableBreadcrumb(int id, bool marked) {
    auto breadcrumbs = CollectableBreadcrumbs();
    breadcrumbs[id] = marked;
    SetCollectableBreadcrumbs(breadcrumbs);
}

} // namespace backline
