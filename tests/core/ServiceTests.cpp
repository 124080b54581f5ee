/*
 * Runs the shop, rewarded ads, sign-in, notifications and store review through whole player
 * journeys. A request brings up a sheet, Choose answers it and steps frames, and the callbacks
 * given with the request record the outcome. Faults are armed beforehand to make a chosen step
 * fail, and long waits are skipped on the clock. In the shop tests a second Open plays the part of
 * a new start of the game, so what it finds must have been kept outside the running session.
 */
#include "core/services/AdsManager.h"
#include "core/services/FacebookPlugin.h"
#include "core/services/GooglePlayPlugin.h"
#include "core/services/InAppReviewObject.h"
#include "core/services/NotificationPlugin.h"
#include "core/services/SignInExceptions.h"
#include "core/services/StoreHelper.h"
#include "platform/base/Clock.h"
#include "platform/scene/Object.h"
#include "platform/sdk/Journal.h"
#include "platform/sdk/Review.h"
#include "platform/sdk/RewardedAds.h"
#include "platform/sdk/ServiceFiles.h"
#include "platform/sdk/StandInSheets.h"
#include "platform/sdk/Store.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Answers the sheet as the player would, and lets the service react.
void Choose(const std::string& outcome) {
    // ASSERT_TRUE leaves only this function: if no sheet appears, the failure is recorded and the
    // calling test carries on.
    ASSERT_TRUE(StepUntil([] { return sdk::StandInSheets::Instance().Current(); }, 1));
    sdk::StandInSheets::Instance().Answer(outcome);
    StepFrames();
}

// Fixture with a shop of two products that records each purchase and error reported to the
// callbacks. Inside it the plain name Store means the fixture, so the service has to be written
// sdk::Store.
class Store : public testing::Test {
protected:
    Store() {
        // Prices are in hundredths, so 199 reads as 1.99. "pack" has no German title, which is
        // what forces the fall back to English.
        sdk::Store::Instance().Listings = {{"gems", {{{"english", "Gems"}, {"german", "Juwelen"}}, "", 199}},
                                           {"pack", {{{"english", "Pack"}}, "", 499}}};
    }

    // Initialises the shop and steps frames so that the products can arrive. " gems " is later
    // found as "gems", so ids are trimmed; "unlisted" is requested but not on offer, and buying it
    // is refused.
    void Open() {
        StoreHelper::Initialize({" gems ", "pack", "unlisted"});
        StepFrames();
    }

    // Starts a purchase without waiting for its outcome. Both callbacks write into the fixture, so
    // a test has to answer the sheet with Choose before it reads Bought or Errors.
    void Start(const std::string& id) {
        StoreHelper::StartPurchase(
            id, [this](const StoreProduct& product) { Bought.push_back(product); },
            [this](const Exception& error) { Errors.push_back(error.Message()); });
    }

    LogCapture Log;
    std::vector<StoreProduct> Bought;
    std::vector<std::string> Errors;
};

TEST_F(Store, APurchaseComesAgainAtEveryStartUntilItIsConsumed) {
    Open();
    EXPECT_EQ(StoreHelper::GetLocalizedPrice("gems"), (LocalizedPrice{1.99, "USD"}));
    Start("gems");
    ASSERT_TRUE(StepUntil([] { return sdk::StandInSheets::Instance().Current(); }, 1));
    EXPECT_EQ(sdk::StandInSheets::Instance().Current()->Detail, "1.99 USD") << "the price as the shop's cards write it";
    Choose("Buy");
    ASSERT_EQ(Bought.size(), 1u);
    // The callback has already received this purchase, so the same session does not list it as
    // unprocessed too.
    EXPECT_THAT(StoreHelper::UnprocessedPurchases(), IsEmpty());

    Open();
    // Delivery alone does not consume a purchase, so the next start offers an equal product again.
    EXPECT_EQ(StoreHelper::UnprocessedPurchases(), Bought);
    StoreHelper::ConsumeAllPurchases();
    StepFrames();
    EXPECT_THAT(StoreHelper::UnprocessedPurchases(), IsEmpty());
    // One more start shows that the consumption was stored and not merely dropped from memory.
    Open();
    EXPECT_THAT(StoreHelper::UnprocessedPurchases(), IsEmpty());
    // The transaction id must stay out of the log, whatever the line is about.
    EXPECT_THAT(Log.Lines, Each(Not(HasSubstr(Bought[0].TransactionId))));
}

TEST_F(Store, TitlesAProductInThePlayersLanguageOrElseInEnglish) {
    // Set before Open. The listing's key is "german" in lower case, so the lookup must not depend
    // on case.
    sdk::Store::Instance().Language = "German";
    Open();
    for (const auto& [id, title] : {std::pair{"gems", "Juwelen"}, {"pack", "Pack"}}) {
        EXPECT_EQ(StoreHelper::GetProductWithId(id)->LocalizedTitle, title);
        Start(id);
        ASSERT_TRUE(StepUntil([] { return sdk::StandInSheets::Instance().Current(); }, 1));
        EXPECT_EQ(sdk::StandInSheets::Instance().Current()->Subject, title) << "on the sheet";
        // Closes the sheet; with it still open, the next Start would be refused as already in
        // progress.
        Choose("Cancel");
    }
}

TEST_F(Store, EveryRefusalIsReportedOnce) {
    // Comes before Open, which gives the first of the expected errors.
    Start("gems");
    Open();
    Start("unlisted");
    StepFrames();
    Start("gems");
    // The sheet for "gems" is still open, so "pack" is refused at once and the Cancel below
    // belongs to "gems".
    Start("pack");
    Choose("Cancel");
    // Makes the store decline the purchase after the player has agreed to it.
    sdk::Store::Instance().Faults.Purchase.Arm();
    Start("pack");
    Choose("Buy");

    EXPECT_THAT(Errors, ElementsAre(HasSubstr("not initialized"), HasSubstr("ProductUnavailable"),
                                    "Purchase is already in progress!",
                                    "Failed to buy IAP item. Id: 'gems', reason: 'UserCancelled'",
                                    HasSubstr("PaymentDeclined")));
    EXPECT_THAT(Bought, IsEmpty());
}

TEST_F(Store, AnUnrelatedPurchaseAnswersNeitherAFailedNorAWaitingOne) {
    Open();
    Start("gems");
    Choose("Cancel");
    // Goes straight to the store with no request from StoreHelper behind it. The cancelled request
    // for the same id must not be answered by this purchase.
    sdk::Store::Instance().InitiatePurchase("gems");
    Choose("Buy");

    sdk::Store::Instance().InitiatePurchase("pack");
    // Now a request waits while the unrelated sheet for "pack" is still open. The first Buy
    // settles "pack", which joins the earlier "gems" as the second unprocessed purchase; the next
    // Buy settles the request itself.
    Start("gems");
    Choose("Buy");
    EXPECT_THAT(Bought, IsEmpty());
    EXPECT_EQ(StoreHelper::UnprocessedPurchases().size(), 2u);
    Choose("Buy");
    EXPECT_THAT(Bought, ElementsAre(testing::Field(&StoreProduct::Id, "gems")));
}

/// A file's bytes, or what stands in its place.
std::string Contents(const std::filesystem::path& file) {
    // Links are tested first because is_directory follows them, and one that leads nowhere could
    // not be read as a file either.
    if (is_symlink(file))
        return "a link";
    return is_directory(file) ? "a folder" : ReadFile(file);
}

// For each kind of damage: buy, spoil one of the two files, start again, and expect the purchase
// back from the other file together with a single warning that names the spoiled path. Whatever
// was spoiled must then be found unchanged under the same name with ".damaged" added.
TEST_F(Store, APaidPurchaseOutlivesWhateverHappensToOneOfItsFiles) {
    namespace fs = std::filesystem;
    using Damage = void (*)(const fs::path&);
    const auto file = sdk::ServiceFile("pending-purchases.json");
    const auto copy = fs::path(file.string() + ".copy");
    const std::tuple<std::string_view, fs::path, Damage> cases[] = {
        {"truncated", file, [](const fs::path& file) { resize_file(file, file_size(file) / 2); }},
        {"garbled", file, [](const fs::path& file) { WriteFile(file, std::string(file_size(file), 'Z')); }},
        {"emptied", file, [](const fs::path& file) { resize_file(file, 0); }},
        {"a folder", file, [](const fs::path& file) { remove(file), create_directories(file / "inside"); }},
        {"a link to nowhere", file, [](const fs::path& file) { remove(file), create_symlink("nowhere", file); }},
        {"garbled copy", copy, [](const fs::path& file) { WriteFile(file, "[{\"cut"); }},
    };
    for (const auto& [name, damaged, damage] : cases) {
        SCOPED_TRACE(name);
        // Each case needs an empty folder, or purchases and ".damaged" files of the previous case
        // would distort its counts.
        fs::remove_all(file.parent_path());
        Bought.clear();
        Open();
        Start("gems");
        Choose("Buy");
        ASSERT_EQ(Bought.size(), 1u);
        damage(damaged);
        // Taken before the restart, while the damaged entry still stands in its own place.
        const auto bytes = Contents(damaged);
        // Drops earlier warnings, since exactly one is expected from the restart.
        Log.Warnings.clear();

        Open();
        EXPECT_THAT(StoreHelper::UnprocessedPurchases(),
                    ElementsAre(testing::Field(&StoreProduct::TransactionId, Bought[0].TransactionId)));
        EXPECT_THAT(Log.Warnings, ElementsAre(HasSubstr(damaged.string())));
        // A further purchase has to be stored, which would overwrite the damaged bytes if they had
        // not been moved aside.
        Start("pack");
        Choose("Buy");
        EXPECT_EQ(Bought.size(), 2u);
        EXPECT_EQ(Contents(damaged.string() + ".damaged"), bytes);
    }

    // With both damaged, nothing is pending, and neither is written over.
    fs::remove_all(file.parent_path());
    WriteFile(file, "[");
    // An empty file counts as damaged and not as an empty list, hence two warnings.
    WriteFile(copy, "");
    Log.Warnings.clear();
    Open();
    EXPECT_THAT(StoreHelper::UnprocessedPurchases(), IsEmpty());
    EXPECT_EQ(Log.Warnings.size(), 2u);
    Start("gems");
    Choose("Buy");
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "[");
    EXPECT_EQ(ReadFile(copy.string() + ".damaged"), "");
}

TEST(Ads, AVideoRewardsOnlyWhenWatchedAndEachPlacementHasADailyCap) {
    using enum AdsPlayStatus;
    const LogCapture log;
    AdsManager ads;
    std::vector<AdsPlayStatus> course;
    // Clears the record first, so that course holds the statuses of the latest request alone. The
    // callback keeps a reference to course, which therefore has to outlive an ad still on screen.
    const auto show = [&](const std::string& placement) {
        course.clear();
        StepSeconds(1);
        return ads.ShowRewardedAd(placement, [&](AdsPlayStatus status) { course.push_back(status); });
    };
    // Refused, as the manager has not been initialised yet.
    EXPECT_FALSE(show("Resume"));
    ads.Initialize();

    ASSERT_TRUE(show("Resume"));
    Choose("Skip");
    EXPECT_THAT(course, ElementsAre(Open, Close));

    // The request is still accepted; the failure arrives through the callback as a lone Fail, with
    // neither Open nor Close around it.
    sdk::RewardedAds::Instance().Faults.Show.Arm();
    ASSERT_TRUE(show("Resume"));
    StepFrames();
    EXPECT_THAT(course, ElementsAre(Fail));

    // The skipped and the failed video have used up nothing, so the full daily number can still be
    // watched.
    for (int view = 0; view < sdk::RewardedAds::DailyCap; ++view) {
        ASSERT_TRUE(show("Resume"));
        Choose("Watch");
        EXPECT_THAT(course, ElementsAre(Open, Reward, Close));
    }
    EXPECT_FALSE(show("Resume"));
    // The cap is counted per placement: "Resume" is used up while "Chest" is not.
    EXPECT_FALSE(ads.IsRewardedAdsCapped("Chest"));
    Clock::Skip(24h);
    EXPECT_TRUE(show("Resume"));
}

/// The token, or else "cancelled" or "failed: " and the error.
template <class Plugin>
std::string SignIn(Plugin& plugin, const std::string& choice) {
    std::vector<std::string> answers;
    plugin.StartLogin([&](const std::string& token) { answers.push_back(token); },
                      [&](const Exception& error) { answers.push_back("failed: " + error.Message()); },
                      [&] { answers.push_back("cancelled"); });
    // An empty choice means that no sheet is expected, because a stored token should answer.
    if (!choice.empty())
        Choose(choice);
    // Long enough for a sign-in that never settles to be given up, and for a surplus second answer
    // to show in the count.
    StepSeconds(15);
    EXPECT_EQ(answers.size(), 1u);
    // at() throws when no answer came, where operator[] would read past the end.
    return answers.at(0);
}

TEST(SignIn, FacebookTellsItsOutcomesApartAndKeepsOneAccount) {
    const LogCapture log;
    FacebookPlugin plugin;
    auto& faults = sdk::SignIn::Facebook().Faults;
    EXPECT_EQ(SignIn(plugin, "Cancel"), "cancelled");
    // The service reports plain text, which the plugin has to recognise as a network problem and
    // turn into its own exception.
    faults.Start.Arm("net: CONNECTION_FAILURE");
    EXPECT_EQ(SignIn(plugin, "SignIn"), "failed: " + FacebookLoginNetworkIssueException().Message());
    // Agreeing on the sheet is not enough: an empty token counts as a failure, not as a success
    // with empty text.
    faults.EmptyToken.Arm();
    EXPECT_THAT(SignIn(plugin, "SignIn"), HasSubstr("failed"));

    // Signed in without a token: a refresh that gives none either leads to the sheet again.
    faults.EmptyToken.Arm();
    const auto token = SignIn(plugin, "SignIn");
    EXPECT_EQ(token, plugin.GetCurrentAccessToken());
    // Still signed in, so the same token comes back without a sheet.
    EXPECT_EQ(SignIn(plugin, ""), token);
    plugin.Logout();
    // The sheet is needed again after a logout, yet the account and so its token stay the same.
    EXPECT_EQ(SignIn(plugin, "SignIn"), token);
    EXPECT_THAT(log.Lines, Each(Not(HasSubstr(token))));
}

TEST(SignIn, ADamagedTokenIsSetAsideRatherThanWrittenOver) {
    const LogCapture log;
    FacebookPlugin plugin;
    const auto file = sdk::ServiceFile("facebook-token");
    // Too damaged to be accepted as a token, so the sheet must appear and a new token takes the
    // file's place.
    WriteFile(file, "3f9c0a");

    const auto token = SignIn(plugin, "SignIn");
    EXPECT_TRUE(sdk::IsToken(token)) << token;
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "3f9c0a");
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr(file.string())));
}

TEST(SignIn, GooglePlayNeverWaitsForeverNorSucceedsWithoutACode) {
    const LogCapture log;
    GooglePlayPlugin plugin;
    auto& faults = sdk::SignIn::GooglePlay().Faults;
    // Unlike the Facebook plugin, this one reports a cancelled sign-in through the failure
    // callback, told apart by its exception.
    EXPECT_EQ(SignIn(plugin, "Cancel"), "failed: " + GooglePlayAuthenticateCancelException().Message());
    faults.Start.Arm(GooglePlayLoginErrorMessages::AuthenticationNetWorkErrorMessage);
    EXPECT_EQ(SignIn(plugin, "SignIn"), "failed: " + GooglePlayAuthenticateNetworkIssueException().Message());
    // No answer and an empty one end in the same general failure. Each fault is used up by one
    // sign-in, which is why the sign-in after the loop succeeds.
    for (auto* fault : {&faults.NeverSettles, &faults.EmptyToken}) {
        fault->Arm();
        EXPECT_EQ(SignIn(plugin, "SignIn"), "failed: Authentication failed");
    }

    const auto code = SignIn(plugin, "SignIn");
    EXPECT_EQ(code, plugin.GetServerAuthCode());
    EXPECT_THAT(log.Lines, Each(Not(HasSubstr(code))));
}

TEST(Notifications, FireAfterTheScaledDelayUnlessCancelled) {
    const LogCapture log;
    // Set through a temporary, yet it applies to the plugin created next, so the scale is kept
    // outside the single object.
    NotificationPlugin().ScaleScheduleTime(0.5f);
    NotificationPlugin plugin;
    plugin.Init({});
    plugin.ScheduleAfter(1, "Replaced", "", 2);
    // Reuses id 1 and thereby replaces the notification before it; otherwise two lines would be
    // delivered.
    plugin.ScheduleAfter(1, "Energy is full", "", 3600);
    plugin.ScheduleAfter(2, "Cancelled", "", 2);
    plugin.Cancel(2);

    const sdk::Journal delivered("notifications");
    // Half of 3600 s is 1800 s. At 1798 s nothing may have fired, though the replaced and the
    // cancelled one would have been due after 1 s; at 1803 s one line is there.
    Clock::Skip(1795s);
    StepSeconds(3);
    EXPECT_EQ(delivered.Read(), "");
    StepSeconds(5);
    EXPECT_THAT(delivered.Read(), HasSubstr("Energy is full"));
    EXPECT_EQ(std::ranges::count(delivered.Read(), '\n'), 1);
}

TEST(InAppReviewObject, EitherStepsFailureReachesItsEventOnce) {
    auto& review = Object::Create("Review").Add<InAppReviewObject>();
    std::vector<std::string> errors;
    const auto listening =
        review.ReviewErrorEvent.Subscribe([&](const std::string& error) { errors.push_back(error); });
    auto& faults = sdk::Review::Instance().Faults;
    // Both faults are armed at once, but the first attempt stops at the request and leaves the
    // launch fault for the second. The third attempt meets no fault and adds no error.
    faults.Request.Arm("NoStore");
    faults.Launch.Arm("NoWindow");
    for (int attempt = 0; attempt < 3; ++attempt) {
        review.TriggerReview();
        StepFrames(5);
    }
    EXPECT_THAT(errors, ElementsAre("InAppReview NoStore", "InAppReview NoWindow"));
}

} // namespace
} // namespace backline
