/*
 * Covers the settings kept on the device: their defaults, values stored as JSON, band selections
 * saved under earlier ids, and clearing. Several tests write a raw string through Prefs, as an
 * earlier run could have left it, and then read it through LocalSettings. The key names used here
 * must therefore match those that LocalSettings reads.
 */
#include "ui/settings/LocalSettings.h"

#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/data/StaticData.h"
#include "platform/base/Json.h"
#include "ui/settings/StaticDataLoader.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

namespace Prefs = VivizevavoPlayerPrefs;

TEST(LocalSettings, AFreshDeviceSpeaksItsOwnLanguageWithoutStoringIt) {
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    const LocalSettings settings;
    EXPECT_EQ(settings.PreferredLanguage(), "Japanese");
    // The language is worked out on reading and not written back, so the store still tells a
    // default from a player's choice.
    EXPECT_FALSE(Prefs::HasKey("PreferredLanguage"));
    EXPECT_EQ(settings.LastMapNode(), 1);
    EXPECT_EQ(settings.MusicVolumeValue(), 100);
    EXPECT_EQ(settings.LastPerformerUpgradeTime().UnixSeconds(), -1);
}

TEST(LocalSettings, CompoundValuesSurviveTheStoreAndDamagedOnesReadAsEmpty) {
    LocalSettings settings;
    const std::map<CharacterRole, int> band{{CharacterRole::Drummer, 4}, {CharacterRole::Vocals, 9}};
    settings.SetPreferedPerformerSelection(band);
    EXPECT_EQ(settings.PreferedPerformerSelection(), band);

    // Genre 0 is a real choice and must not be mistaken for nullopt, which means that no filter is
    // set.
    settings.SetBandEditFilteringMethod(SongGenre{0});
    EXPECT_EQ(settings.BandEditFilteringMethod(), SongGenre{0});
    settings.SetBandEditFilteringMethod(std::nullopt);
    EXPECT_FALSE(settings.BandEditFilteringMethod());

    // The repeated 3 is dropped and the order of first appearance stays.
    Prefs::SetString("FtueProgress", "[3,1,3]");
    EXPECT_THAT(settings.FtueProgress(), testing::ElementsAre(TutorialName{3}, TutorialName{1}));

    // The damaged text counts as an empty map, so the next write replaces it. Unsetting 7 stores
    // false for it, even though it was never set.
    Prefs::SetString("CollectableBreadcrumbs", "{broken");
    settings.SetCollectableBreadcrumb(5);
    settings.UnsetCollectableBreadcrumb(7);
    EXPECT_EQ(Prefs::GetStringDecrypted("CollectableBreadcrumbs"), R"({"5":true,"7":false})");
}

TEST(LocalSettings, ABandSavedUnderTheStartingBandsEarlierIdsIsReadUnderTheirNewOnes) {
    using enum CharacterRole;
    Prefs::SetString("LastPerformerSelection",
                     ToJson(std::map<CharacterRole, int>{{Vocals, 1}, {Guitarist, 9}, {Drummer, 17}, {Bassist, 22}}));
    LocalSettings settings;
    // 1 and 22 change places, 9 becomes 16 and 17 stays, so every id has to be mapped from its old
    // value in a single pass.
    const std::map<CharacterRole, int> renumbered{{Vocals, 22}, {Guitarist, 16}, {Drummer, 17}, {Bassist, 1}};
    EXPECT_EQ(settings.PreferedPerformerSelection(), renumbered);
    // Read again because a second conversion would turn the vocalist's 22 back into 1.
    EXPECT_EQ(settings.PreferedPerformerSelection(), renumbered);

    // What is saved from now on is under the new ids, and is read as it was saved.
    const std::map<CharacterRole, int> chosen{{Vocals, 2}, {Drummer, 9}};
    // 9 is also one of the earlier ids and would be read as 16 if this selection were still taken
    // for an old one.
    settings.SetPreferedPerformerSelection(chosen);
    EXPECT_EQ(settings.PreferedPerformerSelection(), chosen);
    // A new object has to get the selection from the store, not from anything the first one
    // remembers.
    EXPECT_EQ(LocalSettings().PreferedPerformerSelection(), chosen);
}

TEST(LocalSettings, ClearingAlsoDropsTheStaticDataCache) {
    StaticDataLoader cache;
    StaticData data;
    data.InitialSongPackages = {"Song_1"};
    cache.Save(data, 7);
    EXPECT_EQ(cache.Load().InitialSongPackages, data.InitialSongPackages);
    EXPECT_EQ(cache.CurrentRevision(), 7);

    // Clear is not given the loader, so the same loader must notice by itself that its data is
    // gone; its revision then reads as -1.
    LocalSettings().Clear();
    EXPECT_FALSE(cache.StaticDataExists());
    EXPECT_EQ(cache.CurrentRevision(), -1);
}

} // namespace
} // namespace backline
