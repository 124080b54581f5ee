/*
 * Plays account scenarios through the game's own commands against a backend: login, linking,
 * terms, tutorials, stories, reminders, player data and leaderboards. A typical test runs a
 * command, compares its reported course as text, lets pending work finish with `Settle`, and calls
 * `Start` again to see what a restarted game gets back. Where the device and the backend both hold
 * a value, clearing the local settings first shows which of them remembered it.
 */
#include "backend/account/ConsentCmds.h"
#include "backend/account/LinkCmds.h"
#include "backend/account/LoginCmds.h"
#include "backend/account/PlayerDataCmds.h"
#include "backend/account/SignInCmds.h"
#include "backend/account/SwitchServerEnvCmd.h"
#include "backend/concerts/ResultCmds.h"
#include "backend/engagement/NarrativeProgressCmds.h"
#include "backend/engagement/NotificationCmds.h"
#include "model/contracts/ILocalSettings.h"
#include "model/data/StaticData.h"
#include "model/leaderboards/PlayFabLeaderboardManager.h"
#include "model/narrative/NarrativeTriggerHelper.h"
#include "model/services/ServerService.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/User.h"
#include "platform/base/Clock.h"
#include "platform/sdk/Notifications.h"
#include "support/OnlineGame.h"
#include "support/ScriptedBackend.h"

namespace backline {
namespace {

using namespace testing;
using Accounts = OnlineGame;

// Returns a copy, so that a test can hold the id across a `Start` and compare it with the next
// login's.
std::string PlayerId() {
    return AppModel::ReadUser().Account().UserId;
}

void TakeAnotherDevice() {
    Resolve<IServerService>().GetManager().UniqueDeviceID = "another-device-0123456789";
}

TEST_F(Accounts, ANewPlayerStartsWithABandAndIsKnownAtTheNextStart) {
    {
        // The block ends the life of `user` before `Start` logs in again and loads the player
        // anew.
        const auto user = AppModel::ReadUser();
        const auto hasId = [](int id) { return Pointee(Property(&Performer::Id, id)); };
        EXPECT_TRUE(user.Account().IsNewPlayer);
        EXPECT_THAT(user.Inventory().Performers(), UnorderedElementsAre(hasId(1), hasId(9), hasId(16), hasId(22)));
        EXPECT_EQ(user.Inventory().CurrentEnergyAmount(), StaticData::Instance().EnergySystemInfo.MaxEnergyForRegen);
        EXPECT_THAT(user.Billing().GetStoreFront(), Not(IsEmpty()));
    }
    EXPECT_NEAR(TotalSeconds(AppModel::ServerTime() - Clock::UtcNow()), 0, 1);

    const std::string firstId = PlayerId();
    // Any node but 1, the value that a wiped device reads, shows that the second start kept the
    // settings.
    Resolve<ILocalSettings>().SetLastMapNode(3);
    Start();
    EXPECT_EQ(PlayerId(), firstId);
    EXPECT_FALSE(AppModel::ReadUser().Account().IsNewPlayer);
    EXPECT_EQ(Resolve<ILocalSettings>().LastMapNode(), 3);
    EXPECT_THAT(Logs.Lines, Contains(HasSubstr("Static data loaded from the internal storage")));
    EXPECT_THAT(Logs.Errors, IsEmpty());
}

TEST_F(Accounts, ANewAccountWipesTheDeviceButNotTheChosenEnvironment) {
    Resolve<ILocalSettings>().SetLastMapNode(3);
    RunCmd<SwitchServerEnvCmd>("Stage");
    // A refused login wipes nothing: the map node is still 3. The wipe comes with the `Start`
    // below, which puts it back to 1.
    EXPECT_EQ(ReportsOf<PerformLoginCmd>(LoginMethod::DeviceId, false), FailedWith("AccountNotFound"));
    EXPECT_EQ(Resolve<ILocalSettings>().LastMapNode(), 3);

    Start();
    EXPECT_EQ(Resolve<ILocalSettings>().LastMapNode(), 1);
    // A manager initialised afresh has to read the stored name, so `Stage` here proves that the
    // choice outlived the wipe.
    ServerManager restarted;
    restarted.Initialize();
    EXPECT_EQ(restarted.GetServerEnvName(), "Stage");
}

TEST_F(Accounts, UnreadableValuesCountAsAbsentButMissingTitleDataIsAnError) {
    LoginResult login{.PlayFabId = "ABC"};
    auto& payload = login.InfoResultPayload;
    // `{` is cut-off JSON and `three` below is no number; the high score beside them is well
    // formed. One bad value must neither fail the login nor cost the good ones.
    payload.UserData = {{"NotNewPlayer", {"1"}}, {"FtueProgress", {"{"}}, {"HighScore", {R"({"12":900})"}}};
    payload.UserReadOnlyData = {{"LastModificationTimeForEnergy", {"999999999999999"}},
                                {"SongLibraryLevel", {"three"}},
                                {"PerformanceProgress", {R"({"12":{"s":2}})"}}};
    // Serialised before the title data is added, so the two scripted answers differ in that alone.
    const std::string withoutTitleData = ToJson(login);
    payload.TitleData = {{"StaticDataManifest", "{}"}, {"AssetBundle", "http://127.0.0.1/"}};
    ScriptedBackend backend;
    backend.Script(PlayFabClientAPI::LoginWithAndroidDeviceID.Path,
                   {ScriptedBackend::Data(withoutTitleData), ScriptedBackend::Data(ToJson(login))});

    EXPECT_EQ(ReportsOf<LoginWithDeviceCmd>(false), FailedWith("The backend has no title data 'StaticDataManifest'"));
    EXPECT_NE(PlayerId(), "ABC");

    EXPECT_EQ(ReportsOf<LoginWithDeviceCmd>(false), Succeeded);
    const auto user = AppModel::ReadUser();
    // The number cannot be used as a time and counts as none, `DateTime::Min()`; the level `three`
    // falls back to 1 in the same way.
    EXPECT_EQ(user.Inventory().Energy().ModifiedAt, DateTime::Min());
    EXPECT_EQ(user.Inventory().SongLibraryLevel(), 1);
    EXPECT_THAT(user.SagaMap().HighScore, ElementsAre(Pair(12, 900)));
    EXPECT_THAT(user.SagaMap().PerformancesProgress, ElementsAre(Pair(12, PerformanceProgress{2})));
    EXPECT_THAT(Logs.Errors, Contains(HasSubstr("GetSongLibraryCapacity error. ")));
}

TEST_F(Accounts, ASocialAccountCarriesThePlayerToAnotherDevice) {
    const std::string firstId = PlayerId();
    // The command waits for the sheet, so it must be running before the answer is given, and
    // `WhenFinished` comes last.
    const Reports link(MakeCmd<LinkWithFacebookCmd>(false));
    AnswerSheet("SignIn");
    ASSERT_EQ(link.WhenFinished(), Succeeded);
    EXPECT_EQ(ReportsOf<RefreshAccountLinkingStatusCmd>(), Succeeded);
    EXPECT_TRUE(AppModel::ReadUser().Account().FacebookLinked);

    TakeAnotherDevice();
    Start();
    ASSERT_NE(PlayerId(), firstId);
    EXPECT_EQ(ReportsOf<LinkWithFacebookCmd>(false), FailedWith("LinkedAccountAlreadyClaimed"));

    // Kept in a variable, since the login needs the access token that the finished command holds.
    const auto signIn = MakeCmd<AuthenticateByFacebookCmd>();
    ASSERT_EQ(Reports(signIn).WhenFinished(), "ok finishing");
    EXPECT_EQ(ReportsOf<PerformLoginCmd>(LoginMethod::Facebook, true, signIn->AccessToken), Succeeded);
    Start();
    EXPECT_EQ(PlayerId(), firstId);
    EXPECT_THAT(Logs.Lines, Each(Not(HasSubstr(signIn->AccessToken))));

    EXPECT_EQ(ReportsOf<UnlinkFacebookCmd>(), Succeeded);
    EXPECT_EQ(ReportsOf<UnlinkFacebookCmd>(), FailedWith("AccountNotLinked"));
}

// Signing in passes on the cancellation's own message, whereas linking just ends: `starting
// finishing`, with neither `ok` nor an error.
TEST_F(Accounts, BackingOutOfASignInIsToldApartFromAFailure) {
    const Reports signIn(MakeCmd<AuthenticateByFacebookCmd>());
    AnswerSheet("Cancel");
    EXPECT_THAT(signIn.WhenFinished(), HasSubstr(SignInCancelledException().Message()));

    const Reports link(MakeCmd<LinkWithFacebookCmd>(false));
    AnswerSheet("Cancel");
    EXPECT_EQ(link.WhenFinished(), "starting finishing");
}

TEST_F(Accounts, TheTermsAreShownUntilAgreedAndFinishBeforeOk) {
    const Reports first(MakeCmd<ShowLicenseAgreementCmd>());
    Settle();
    EXPECT_EQ(first.SoFar(), "starting");
    std::any_cast<ShowLicenseAgreementCmd::State>(Screens.PopupStates.at(0)).OnConfirmButtonClickedCallback();
    EXPECT_EQ(first.SoFar(), "starting finishing ok");

    EXPECT_EQ(ReportsOf<RecordIfPlayerHasAgreedLicenseCmd>(), Succeeded);
    Start();
    EXPECT_EQ(ReportsOf<ShowLicenseAgreementCmd>(), "starting finishing ok");
    // The list still holds the first popup alone: once the agreement is recorded, the command
    // finishes in the same order without showing another.
    EXPECT_THAT(Screens.PopupStates, SizeIs(1));
}

TEST_F(Accounts, TutorialsFromDeviceAndBackendAreMergedIntoBoth) {
    using enum TutorialName;
    auto& device = Resolve<ILocalSettings>();
    RunCmd<MarkTutorialStepAsCompletedCmd>(Flashback, 2);
    RunCmd<MarkTutorialAsCompleteCmd>(Flashback);
    Settle();
    EXPECT_EQ(AppModel::ReadUser().Tutorial().GetCurrentStep(Flashback), 3);
    EXPECT_EQ(device.GlobalTutorialStep(), 1);

    // Now the device knows Gacha alone and the backend Flashback alone, so the merged list needs
    // both; the device's entries come first.
    device.SetFtueProgress({Gacha});
    Start();
    EXPECT_THAT(device.FtueProgress(), ElementsAre(Gacha, Flashback));

    // With the device emptied, both names can come only from the backend, which proves that the
    // merge was uploaded.
    device.Clear();
    Start();
    EXPECT_THAT(AppModel::ReadUser().Tutorial().GetCompletedTutorials(), ElementsAre(Gacha, Flashback));
}

// The login uploads unless the merged list is half as long as the two lists together, which tells the same tutorials
// on both sides apart only while neither side repeats one.
TEST_F(Accounts, TheLoginUploadsTheMergedTutorialsUnlessBothSidesCountTheSame) {
    using enum TutorialName;
    using Tutorials = std::vector<TutorialName>;
    // Repeats are dropped in the merge, and the half is rounded down. Flashback and FirstConcert
    // against the same with FirstConcert twice: 5 together, half is 2, merged 2, no upload.
    // Flashback against Gacha twice: 3 together, half is 1, merged 2, uploaded.
    const std::tuple<Tutorials, Tutorials, bool> cases[] = {
        {{Flashback, FirstConcert}, {FirstConcert, Flashback}, false},
        {{Flashback, FirstConcert}, {Flashback, FirstConcert, FirstConcert}, false},
        {{}, {Gacha, Gacha}, false},
        {{}, {}, false},
        {{Flashback}, {Flashback, FirstConcert}, true},
        {{Flashback}, {}, true},
        {{}, {Gacha}, true},
        {{Flashback}, {Gacha, Gacha}, true},
    };
    const auto uploads = [&] {
        return std::ranges::count_if(Logs.Lines, [](const std::string& line) {
            return line.find("Successfully updated ftue progress") != std::string::npos;
        });
    };
    for (const auto& [onDevice, onServer, uploaded] : cases) {
        Resolve<ILocalSettings>().SetFtueProgress(onDevice);
        // The log keeps the lines of earlier cases, so each case counts the difference.
        const auto before = uploads();
        RunCmd<InitFtueProgressCmd>(onServer);
        Settle();
        EXPECT_EQ(uploads() - before, uploaded ? 1 : 0) << ToJson(onDevice) << " " << ToJson(onServer);
    }
}

TEST_F(Accounts, AStoryIsToldOnceOnAnyDeviceUnlessATutorialNeedsIt) {
    const auto trigger =
        NarrativeTriggerHelper::GetNarrativeTriggerListForTriggerType(TriggerType::FtueTriggered).at(0);
    NarrativeTriggerHelper::HandleDebugTrigger(trigger.TriggerId);
    EXPECT_THAT(Screens.Queued, SizeIs(1));

    const int segmentId = StaticData::Instance().NarrativeSegmentByTriggerId.at(trigger.TriggerId).SegmentId;
    RunCmd<MarkNarrativeSegmentAsCompletedCmd>(segmentId, 1);
    Settle();
    // Clearing the device leaves the backend as the sole memory of the completed segment. The
    // debug trigger then queues nothing, while the tutorial trigger queues the story again: 1
    // stays 1, then becomes 2.
    Resolve<ILocalSettings>().Clear();
    Start();
    NarrativeTriggerHelper::HandleDebugTrigger(trigger.TriggerId);
    EXPECT_THAT(Screens.Queued, SizeIs(1));
    NarrativeTriggerHelper::HandleFtueTrigger(trigger.TriggerId, TutorialName::FirstConcert, 0);
    EXPECT_THAT(Screens.Queued, SizeIs(2));
}

TEST_F(Accounts, RemindersNeedPermissionAndReplaceTheEarlierOnes) {
    auto& notifications = sdk::Notifications::Instance();
    notifications.Allowed = false;
    RunCmd<RescheduleNotificationsCmd>();
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());

    notifications.Allowed = true;
    RunCmd<RescheduleNotificationsCmd>();
    RunCmd<RescheduleNotificationsCmd>();
    RunCmd<SetDailyChestNotificationCmd>();
    // Two reschedules and a chest reminder make five in all, so the second reschedule has replaced
    // what the first one set.
    EXPECT_THAT(notifications.Scheduled(), AllOf(SizeIs(5), Each(Field(&sdk::Notification::Text, Not(IsEmpty())))));

    // The chest opens once in 86,400 seconds; opened 86,000 ago, it is due in 400.
    AppModel::WriteUser().Inventory().SaveLastDailyChestOpenedTime(AppModel::ServerTime().UnixSeconds() - 86'000);
    RunCmd<SetDailyChestNotificationCmd>();
    EXPECT_NEAR(TotalSeconds(notifications.Scheduled().back().Due - Clock::UtcNow()), 400, 1);
}

TEST_F(Accounts, PlayerDataThatIsMissingIsUploadedOnceAndThenReadBack) {
    // The first pass finds nothing and uploads defaults, which is logged as an error; the second
    // must find them. `Settle` lets the upload land in between, and exactly one error is expected
    // after both.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(ReportsOf<TestDownloadUploadDataCmd>(), Succeeded);
        Settle();
    }
    EXPECT_THAT(Logs.Errors, ElementsAre(HasSubstr("save a default initial copy")));

    EXPECT_EQ(ReportsOf<UploadPlayerDataCmd>("Motto", "Louder"), Succeeded);
    EXPECT_EQ(ReportsOf<DownloadPlayerDataCmd>(std::vector<std::string>{"Motto", "Mascot"}), Succeeded);
    EXPECT_THAT(Logs.Lines, IsSupersetOf({HasSubstr(R"(user data: {"Motto":"Louder"})"), HasSubstr("Some key(s)")}));

    EXPECT_EQ(ReportsOf<UploadPlayerDataCmd>("Motto", std::string(20'000, 'a')), FailedWith("DataLengthExceeded"));
    EXPECT_EQ(ReportsOf<DownloadPlayerDataCmd>(std::vector<std::string>{}),
              FailedWith("No valid key to retrieve data from server."));
}

TEST_F(Accounts, TheBackendsLeaderboardPagesAroundThePlayerAndPassesOnItsRefusals) {
    const BattleOfTheBandsScoringData battle = StaticData::Instance().BattleOfTheBandsScoringDataList.at(0);
    ASSERT_EQ(ReportsOf<SubmitBattleOfTheBandsResultCmd>(battle.Id, 5000), Succeeded);
    PlayFabLeaderboardManager boards;
    std::vector<LeaderboardEntry> page;
    std::string refusal;
    const auto keepPage = [&](const auto& rows) { page = rows; };
    const auto keepRefusal = [&](const std::string& message) { refusal = message; };

    // Three rows around the player put the player in the middle, at index 1. The callbacks write
    // to locals by reference, so `Settle` must run them before the page is read.
    boards.GetLeaderboardAroundPlayer(battle.LeaderboardId, 3, PlayerId(), keepPage, keepRefusal);
    Settle();
    ASSERT_THAT(page, SizeIs(3));
    EXPECT_EQ(page[1], (LeaderboardEntry{"Player_" + PlayerId(), 1000, 5000, PlayerId()}));

    // Ten rows are asked for and two come, from position 1999 on. The unknown board calls the
    // refusal callback instead, so the page of the first call survives.
    boards.GetLeaderboardFromPosition(battle.LeaderboardId, 1999, 10, keepPage, keepRefusal);
    boards.GetLeaderboardFromPosition("unknown", 0, 10, keepPage, keepRefusal);
    Settle();
    EXPECT_THAT(page, ElementsAre(Field(&LeaderboardEntry::Position, 1999), Field(&LeaderboardEntry::Score, 0)));
    EXPECT_EQ(refusal, "There is no such leaderboard");
}

} // namespace
} // namespace backline
