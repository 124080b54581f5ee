/*
 * Sets out, as an abstract interface, the values that outlive a run: login and data state, sound
 * and language choices, map and band selections, tutorial progress and counters. Most values come
 * as a getter with a setter that takes the whole value, while counters and single markers have
 * methods that change one entry by its id. Collections are returned by value, so a change to a
 * returned one is kept only once it is passed to the setter.
 */
#pragma once

#include "model/data/Enums.h"
#include "platform/base/DateTime.h"

#include <map>
#include <set>
#include <vector>

namespace backline {

/// What the device remembers from one run to the next.
class ILocalSettings {
public:
    // Virtual, so that an implementation can be deleted through this interface.
    virtual ~ILocalSettings() = default;

    /// Removes everything that the device keeps, the caches and the backend's settings too.
    virtual void Clear() = 0;

    virtual bool RegisteredPlayer() const = 0;
    virtual void SetRegisteredPlayer(bool value) = 0;
    virtual bool IntroFlashbackFinished() const = 0;
    virtual void SetIntroFlashbackFinished(bool value) = 0;
    /// The static-data revision of each feature version.
    virtual std::map<std::string, int> StaticDataManifest() const = 0;
    // Takes the whole map. To change one version's revision, read the manifest, edit the copy and
    // pass all of it back.
    virtual void SetStaticDataManifest(const std::map<std::string, int>& value) = 0;
    virtual std::string AssetBundleRemoteUrl() const = 0;
    virtual void SetAssetBundleRemoteUrl(const std::string& value) = 0;

    /// The device's language until one is chosen.
    virtual std::string PreferredLanguage() const = 0;
    virtual void SetPreferredLanguage(const std::string& value) = 0;
    /// From 0 to 100.
    virtual int SfxVolumeValue() const = 0;
    // IAudioProducer takes volumes from 0 to 1, so a value of 75 here corresponds to 0.75 there.
    virtual void SetSfxVolumeValue(int value) = 0;
    virtual int MusicVolumeValue() const = 0;
    virtual void SetMusicVolumeValue(int value) = 0;

    virtual int GetNodeDifficulty(const std::string& nodeKey) const = 0;
    virtual void SetNodeDifficulty(const std::string& nodeKey, int nodeDifficulty) = 0;
    virtual int LastMapNode() const = 0;
    virtual void SetLastMapNode(int value) = 0;
    // A plain int, so this interface sets no range for it; the same holds for the performers'
    // sorting method.
    virtual int SongsCollectionSortingMethod() const = 0;
    virtual void SetSongsCollectionSortingMethod(int value) = 0;
    virtual int PerformersCollectionSortingMethod() const = 0;
    virtual void SetPerformersCollectionSortingMethod(int value) = 0;
    // Being a map, it holds at most one entry for each role, and a role without a choice can
    // simply be absent.
    virtual std::map<CharacterRole, int> PreferedPerformerSelection() const = 0;
    virtual void SetPreferedPerformerSelection(const std::map<CharacterRole, int>& value) = 0;
    virtual std::map<SongSlot, int> PreferedSongSelection() const = 0;
    virtual void SetPreferedSongSelection(const std::map<SongSlot, int>& value) = 0;
    // An empty optional is a value of its own, distinct from every genre, and the setter accepts
    // it too.
    virtual std::optional<SongGenre> BandEditFilteringMethod() const = 0;
    virtual void SetBandEditFilteringMethod(std::optional<SongGenre> value) = 0;
    virtual bool DontAskAgainAboutLowBandPower() const = 0;
    virtual void SetDontAskAgainAboutLowBandPower(bool value) = 0;
    // Separate from DontAskAgainAboutLowBandPower: either flag can be set without the other.
    virtual bool HasSeenLowBandPowerPopup() const = 0;
    virtual void SetHasSeenLowBandPowerPopup(bool value) = 0;

    /// The number of tutorial events that the backend has accepted.
    virtual int GlobalTutorialStep() const = 0;
    virtual void SetGlobalTutorialStep(int value) = 0;
    /// The completed tutorials, each once.
    virtual std::vector<TutorialName> FtueProgress() const = 0;
    virtual void SetFtueProgress(const std::vector<TutorialName>& value) = 0;
    // A set, so an id appears once however often it is added.
    virtual std::set<int> CompletedNarrativeSegments() const = 0;
    virtual void SetCompletedNarrativeSegments(const std::set<int>& value) = 0;
    virtual void MarkNarrativeSegmentAsComplete(int segmentId) = 0;
    virtual void UnmarkNarrativeSegmentAsComplete(int segmentId) = 0;
    virtual bool IsNarrativeSegmentComplete(int segmentId) const = 0;

    virtual bool HasEverUpgradedPerformer() const = 0;
    virtual void SetHasEverUpgradedPerformer(bool value) = 0;
    // The result is not optional, so HasEverUpgradedPerformer is the way to ask whether there has
    // been an upgrade at all.
    virtual DateTime LastPerformerUpgradeTime() const = 0;
    virtual void SetLastPerformerUpgradeTime(DateTime value) = 0;
    // Counted separately for each concert id.
    virtual int NumberOfTimesConcertEntered(int concertId) const = 0;
    virtual void IncrementNumberOfTimesConcertEntered(int concertId) = 0;
    virtual int SpentEnergy() const = 0;
    virtual void RememberSpentEnergy(int amount) = 0;

    /// The marker on a collectable that has a new piece.
    virtual bool GetCollectableBreadcrumb(int id) const = 0;
    virtual void SetCollectableBreadcrumb(int id) = 0;
    virtual void UnsetCollectableBreadcrumb(int id) = 0;
};

} // namespace backline
