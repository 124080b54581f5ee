/*
 * Exercises the download of bundles, audio packages and language tables, and checks what is
 * reported, logged and written to the data directory. Tests that go on to load content fetch the
 * essential bundles first. Failures are provoked with bad names, a stopped server or a language
 * without a table.
 */
#include "backend/content/BundleCmds.h"
#include "backend/content/DownloadAudioPackagesCommand.h"
#include "backend/content/LocalizationCmds.h"
#include "model/contracts/ILocalSettings.h"
#include "model/loading/TitleDataCmds.h"
#include "platform/base/Files.h"
#include "platform/base/ServiceContainer.h"
#include "support/OnlineGame.h"

namespace backline {
namespace {

using namespace testing;
using Content = OnlineGame;

TEST_F(Content, TheFirstStartDownloadsAndTheSecondOnlyRepairs) {
    std::vector<float> progress;
    std::vector<bool> downloading;
    const auto preload = [&] {
        // Both lists are emptied for each run, so the second run's values are not mixed with the
        // first's; the callbacks are attached before the command runs.
        progress.clear();
        downloading.clear();
        const auto command = MakeCmd<PreloadEssentialBundles>();
        command->BundleProgressCallback([&](float share) { progress.push_back(share); },
                                        [&](bool isDownloading) { downloading.push_back(isDownloading); });
        return Reports(command).WhenFinished();
    };

    ASSERT_EQ(preload(), Succeeded);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress, Contains(FloatEq(0.5f)));
    EXPECT_THAT(downloading, Contains(true));
    EXPECT_EQ(ReportsOf<LoadLocalizationDataFromBundleCmd>(), Succeeded);
    EXPECT_EQ(ReportsOf<DownloadExtendedBundlesCmd>(), Succeeded);
    EXPECT_TRUE(std::filesystem::exists(DataDirectory() / "song_1_preview.pck"));

    ASSERT_TRUE(std::filesystem::remove(DataDirectory() / "song_1.pck"));
    ASSERT_EQ(preload(), Succeeded);
    // One file is missing, yet no download is announced: the single `false` covers the quiet
    // repair that brings `song_1.pck` back.
    EXPECT_THAT(downloading, ElementsAre(false));
    EXPECT_TRUE(std::filesystem::exists(DataDirectory() / "song_1.pck"));
    EXPECT_THAT(Logs.Errors, IsEmpty());
}

TEST_F(Content, EveryFailureIsReported) {
    // Matches the whole report: the command must start, report an error and still finish.
    const auto anError = MatchesRegex("starting error.* finishing");
    ASSERT_EQ(ReportsOf<PreloadEssentialBundles>(), Succeeded);
    EXPECT_THAT(ReportsOf<DownloadAudioPackagesCommand>(std::vector<std::string>{"../song_1"}), anError);
    EXPECT_THAT(ReportsOf<DownloadMissingAudioBundlesCmd>(std::vector{999}), anError);

    StopServer();
    EXPECT_THAT(ReportsOf<DownloadMissingAudioBundlesCmd>(std::vector{9}), anError);
    Resolve<ILocalSettings>().SetAssetBundleRemoteUrl("");
    EXPECT_EQ(ReportsOf<PreloadEssentialBundles>(), FailedWith("Missing cached asset bundle remote URL!"));
}

TEST_F(Content, ALanguageWithoutATableGivesWayToTheDefault) {
    auto& settings = Resolve<ILocalSettings>();
    settings.SetPreferredLanguage("Latin");
    EXPECT_EQ(ReportsOf<LoadBuiltInLocalizationDataCmd>(), Succeeded);
    EXPECT_EQ(settings.PreferredLanguage(), "English");

    // Set again because the built-in load has already changed the setting to English. This load
    // reports a failure, but makes the same change.
    settings.SetPreferredLanguage("Latin");
    EXPECT_EQ(ReportsOf<LoadLocalizationDataFromBundleCmd>(),
              FailedWith("Can't download localization data:latin_server.json"));
    EXPECT_EQ(settings.PreferredLanguage(), "English");
}

TEST_F(Content, TheBandsFiguresAndTheContentSettingsAreThereToLoad) {
    ASSERT_EQ(ReportsOf<PreloadEssentialBundles>(), Succeeded);
    EXPECT_EQ(ReportsOf<LoadBundles>(), Succeeded);
    // One line for each performer; four is also the size of a new player's band.
    EXPECT_THAT(Logs.Lines, Contains(HasSubstr("Successfully caches performer")).Times(4));
    EXPECT_EQ(ReportsOf<LoadGlobalDravinSettingsModel>(), Succeeded);
    EXPECT_THAT(Logs.Lines, Contains(HasSubstr("OS= Android")));
    EXPECT_THAT(Logs.Errors, IsEmpty());
}

} // namespace
} // namespace backline
