/*
 * Implements ILocalSettings on top of a persistent key-value store. The class has no fields, so
 * its instances share one saved state, and a value set through one is read through another.
 * Collections are returned by value: changing one has no effect until it is passed back to its
 * setter.
 */
#pragma once

#include "model/contracts/ILocalSettings.h"

namespace backline {

/// The local settings in the scrambled store. A stored JSON text that does not parse reads as empty.
class LocalSettings final : public ILocalSettings {
public:
    // Deletes everything in the shared store, including entries written by other classes.
    void Clear() override;

    bool RegisteredPlayer() const override;
    void SetRegisteredPlayer(bool value) override;
    bool IntroFlashbackFinished() const override;
    void SetIntroFlashbackFinished(bool value) override;
    std::map<std::string, int> StaticDataManifest() const override;
    void SetStaticDataManifest(const std::map<std::string, int>& value) override;
    std::string AssetBundleRemoteUrl() const override;
    void SetAssetBundleRemoteUrl(const std::string& value) override;

    // Follows the device's language until one has been saved.
    std::string PreferredLanguage() const override;
    void SetPreferredLanguage(const std::string& value) override;
    // Reads as 100 until a volume has been saved.
    int SfxVolumeValue() const override;
    void SetSfxVolumeValue(int value) override;
    int MusicVolumeValue() const override;
    void SetMusicVolumeValue(int value) override;

    // The key goes into the store unchanged, next to the other settings, so it must not match one
    // of their names.
    int GetNodeDifficulty(const std::string& nodeKey) const override;
    void SetNodeDifficulty(const std::string& nodeKey, int nodeDifficulty) override;
    int LastMapNode() const override;
    void SetLastMapNode(int value) override;
    int SongsCollectionSortingMethod() const override;
    void SetSongsCollectionSortingMethod(int value) override;
    int PerformersCollectionSortingMethod() const override;
    void SetPerformersCollectionSortingMethod(int value) override;
    // Ids are always given in the present numbering, even when the selection was saved under the
    // earlier one.
    std::map<CharacterRole, int> PreferedPerformerSelection() const override;
    void SetPreferedPerformerSelection(const std::map<CharacterRole, int>& value) override;
    std::map<SongSlot, int> PreferedSongSelection() const override;
    void SetPreferedSongSelection(const std::map<SongSlot, int>& value) override;
    // Gives nullopt when no filter is saved; passing nullopt to the setter removes the saved one.
    std::optional<SongGenre> BandEditFilteringMethod() const override;
    void SetBandEditFilteringMethod(std::optional<SongGenre> value) override;
    bool DontAskAgainAboutLowBandPower() const override;
    void SetDontAskAgainAboutLowBandPower(bool value) override;
    bool HasSeenLowBandPowerPopup() const override;
    void SetHasSeenLowBandPowerPopup(bool value) override;

    int GlobalTutorialStep() const override;
    void SetGlobalTutorialStep(int value) override;
    // Holds each tutorial once, in the order of first appearance.
    std::vector<TutorialName> FtueProgress() const override;
    void SetFtueProgress(const std::vector<TutorialName>& value) override;
    std::set<int> CompletedNarrativeSegments() const override;
    void SetCompletedNarrativeSegments(const std::set<int>& value) override;
    // This and its counterpart rewrite the whole saved set, so a set fetched before the call is
    // out of date after it.
    void MarkNarrativeSegmentAsComplete(int segmentId) override;
    void UnmarkNarrativeSegmentAsComplete(int segmentId) override;
    bool IsNarrativeSegmentComplete(int segmentId) const override;

    bool HasEverUpgradedPerformer() const override;
    void SetHasEverUpgradedPerformer(bool value) override;
    // Lies just before the Unix epoch if no upgrade time was saved.
    DateTime LastPerformerUpgradeTime() const override;
    void SetLastPerformerUpgradeTime(DateTime value) override;
    int NumberOfTimesConcertEntered(int concertId) const override;
    void IncrementNumberOfTimesConcertEntered(int concertId) override;
    int SpentEnergy() const override;
    // Takes the amount to add, not the new total.
    void RememberSpentEnergy(int amount) override;

    // An id that was never set reads as false.
    bool GetCollectableBreadcrumb(int id) const override;
    void SetCollectableBreadcrumb(int id) override;
    void UnsetCollectableBreadcrumb(int id) override;
    // This and its setter are not overrides, so they can be reached only through LocalSettings
    // itself.
    std::map<int, bool> CollectableBreadcrumbs() const;
    void SetCollectableBreadcrumbs(const std::map<int, bool>& value);

private:
    // Shared by setting and unsetting, which differ only in the flag they store.
    void StoreCollectableBreadcrumb(int id, bool marked);
};

} // namespace backline
