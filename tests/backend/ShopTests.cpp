/*
 * Runs store purchases, gem purchases and ad rewards against a server that can be stopped or made
 * to lose its answers, then checks that the gem balance moved by the right amount. A purchase test
 * hands a command to Reports, answers the store's sheet or the dialog that the command opened, and
 * only then waits for the end; waiting first would leave the command without its answer. Reports
 * gives the outcome as text, such as "starting error(...) finishing". Expected balances are
 * relative to one read near the start of the test.
 */
#include "backend/concerts/StartCmds.h"
#include "backend/shop/AdCmds.h"
#include "backend/shop/CatalogCmds.h"
#include "backend/shop/StorePurchaseCmds.h"
#include "core/services/StoreHelper.h"
#include "model/data/StaticData.h"
#include "model/user/Billing.h"
#include "platform/base/Clock.h"
#include "support/LossyRelay.h"
#include "support/OnlineGame.h"
#include "support/ScriptedBackend.h"

namespace backline {
namespace {

using namespace testing;
using Shop = OnlineGame;

int Gems() {
    return AppModel::ReadUser().Inventory().Currency().Gems;
}

// Refreshes the model before reading it, so the result is the server's figure and later calls to
// Gems() see it too. A test about what the player was shown must therefore read Gems() first. A
// failed refresh fails the test but still returns whatever the model holds.
int GemsOnTheServer() {
    EXPECT_EQ(ReportsOf<UpdateUserInventoryCmd>(), Succeeded);
    return Gems();
}

TEST_F(Shop, AStorePurchaseIsGrantedOnceAndACancelledOneNever) {
    RunCmd<InitializeStoreCmd>();
    Settle();
    const int before = Gems();
    std::vector<std::string> granted;
    const auto buy = [&](const std::string& answer) {
        const Reports reports(MakeCmd<PurchaseCmd>("gems_small", true, CurrencyPrice{},
                                                   [&](const std::string& id) { granted.push_back(id); }));
        AnswerSheet(answer);
        return reports.WhenFinished();
    };

    EXPECT_THAT(buy("Cancel"), MatchesRegex("starting error.* finishing"));
    EXPECT_EQ(buy("Buy"), Succeeded);
    EXPECT_THAT(granted, ElementsAre("gems_small"));

    // A second initialisation is the moment when a purchase left pending would be presented again,
    // so a total of exactly 80 more shows that the one bought was granted once and the cancelled
    // one not at all.
    RunCmd<InitializeStoreCmd>();
    Settle();
    EXPECT_EQ(GemsOnTheServer(), before + 80);
}

TEST_F(Shop, WhatWasPaidWhileTheServerWasAwayArrivesAtTheNextStart) {
    RunCmd<InitializeStoreCmd>();
    Settle();
    const int before = Gems();
    StopServer();
    const Reports reports(MakeCmd<StartPurchaseCmd>("gems_small"));
    AnswerSheet("Buy");
    EXPECT_THAT(reports.WhenFinished(), MatchesRegex("starting error.* finishing"));

    StartServer();
    Start();
    RunCmd<InitializeStoreCmd>();
    Settle();
    EXPECT_EQ(Gems(), before + 80);
    EXPECT_THAT(StoreHelper::UnprocessedPurchases(), IsEmpty());
}

TEST_F(Shop, ACurrencyPurchaseNeedsTheMoneyAndAYes) {
    const int before = Gems();
    const auto buy = [&](int price, DialogButtons answer) {
        const Reports reports(MakeCmd<PurchaseWithVirtualCurrencyCmd>("energy_refill", CurrencyPrice{"GE", price}));
        Screens.Dialogs.back().Answer(answer);
        return reports.WhenFinished();
    };

    // One gem too many: the outcome has no "starting", so the purchase ends before that stage is
    // reported.
    EXPECT_EQ(buy(before + 1, DialogButtons::OK), "finishing");
    EXPECT_EQ(Screens.Dialogs.back().Content, "Insufficient <sprite=1>");
    EXPECT_EQ(buy(before, DialogButtons::Cancel), "finishing");
    EXPECT_EQ(Screens.Dialogs.back().Title, "Confirm Purchase?");
    // The player can afford 1, but the purchase fails at a price other than the 20 that succeeds
    // below. The last dialog is then the error message, no longer the confirmation.
    EXPECT_THAT(buy(1, DialogButtons::Confirm), MatchesRegex("starting error.* finishing"));
    EXPECT_EQ(Screens.Dialogs.back().Content, "Oops something is wrong, please try again");
    EXPECT_EQ(GemsOnTheServer(), before);

    EXPECT_EQ(buy(20, DialogButtons::Confirm), Succeeded);
    EXPECT_EQ(GemsOnTheServer(), before - 20);
}

TEST_F(Shop, APurchaseWhoseAnswersAreLostShowsTheRealBalanceAndTryingAgainChargesOnce) {
    LossyRelay relay;
    const int before = Gems();
    const auto buy = [&] {
        const Reports reports(MakeCmd<PurchaseWithVirtualCurrencyCmd>("energy_refill", CurrencyPrice{"GE", 20}));
        Screens.Dialogs.back().Answer(DialogButtons::Confirm);
        return reports.WhenFinished();
    };

    // The relay drops two answers, not two requests: the server charges 20 on the first attempt,
    // which is why the balance is already down when the error shows. The second attempt must count
    // as the same purchase and leave the balance at before - 20.
    relay.Lose(PlayFabClientAPI::PurchaseItem.Path, 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(buy(), MatchesRegex("starting error.* finishing"));
        EXPECT_EQ(Screens.Dialogs.back().Content, "Oops something is wrong, please try again");
        EXPECT_EQ(Gems(), before - 20);
    }

    // The third answer gets through. With 100 gems at the start, the three attempts together leave
    // 80, and the next purchase leaves 60.
    EXPECT_EQ(buy(), Succeeded);
    EXPECT_EQ(GemsOnTheServer(), before - 20);
    // That purchase is settled: the next one is another.
    EXPECT_EQ(buy(), Succeeded);
    EXPECT_EQ(GemsOnTheServer(), before - 40);
}

TEST_F(Shop, AGrantWhoseAnswerIsLostShowsTheBalanceThatTheServerHolds) {
    RunCmd<InitializeStoreCmd>();
    ASSERT_EQ(ReportsOf<GetAdPlacementDetailsCmd>(AdPlacement::AdForDiamonds), Succeeded);
    const auto placement = AppModel::ReadUser().Ads().GetPlacementDetails(AdPlacement::AdForDiamonds).value();
    LossyRelay relay;
    const int before = Gems();

    relay.Lose(PlayFabClientAPI::GrantStoreReceipt.Path);
    const Reports store(MakeCmd<StartPurchaseCmd>("gems_small"));
    AnswerSheet("Buy");
    EXPECT_THAT(store.WhenFinished(), MatchesRegex("starting error.* finishing"));
    EXPECT_EQ(Gems(), before + 80);

    relay.Lose(PlayFabClientAPI::RewardAdActivity.Path);
    EXPECT_THAT(ReportsOf<RewardAdActivityCmd>(placement.PlacementID, placement.RewardID),
                MatchesRegex("starting error.* finishing"));
    // Taken before the refresh in GemsOnTheServer(), so the equality compares what the client
    // already showed with what the server holds.
    const int shown = Gems();
    EXPECT_GT(shown, before + 80);
    EXPECT_EQ(GemsOnTheServer(), shown);

    // The store's purchase stayed pending, and presenting it again grants nothing more.
    RunCmd<InitializeStoreCmd>();
    Settle();
    EXPECT_EQ(GemsOnTheServer(), shown);
    EXPECT_THAT(StoreHelper::UnprocessedPurchases(), IsEmpty());
}

TEST_F(Shop, APurchaseThatCannotReachTheServerLeavesTheLostOneUnsettled) {
    const int before = Gems();
    const auto buy = [&] {
        const Reports reports(MakeCmd<PurchaseWithVirtualCurrencyCmd>("energy_refill", CurrencyPrice{"GE", 20}));
        Screens.Dialogs.back().Answer(DialogButtons::Confirm);
        return reports.WhenFinished();
    };
    {
        // The relay lives only in this block, so the next failure comes from the stopped server
        // and not from a lost answer.
        LossyRelay relay;
        relay.Lose(PlayFabClientAPI::PurchaseItem.Path);
        EXPECT_THAT(buy(), HasSubstr("error("));
    }
    StopServer();
    EXPECT_THAT(buy(), HasSubstr("error("));
    StartServer();
    // Still the first purchase: had the failure in between discarded it, this attempt would charge
    // again and the balance would end at before - 40.
    EXPECT_EQ(buy(), Succeeded);
    EXPECT_EQ(GemsOnTheServer(), before - 20);
}

TEST_F(Shop, OnlyAWatchedVideoSucceedsAndOneThatCannotShowStillFinishes) {
    const std::string failed = "error(Failed to show rewarded video!) finishing";
    const auto show = [&](const std::string& answer) {
        // Waiting for a video matters because showing without one fails with the same text, and
        // the "Skip" case would then pass for the wrong reason.
        EXPECT_TRUE(StepUntil([] { return AppModel::ReadUser().Ads().RewardedVideoIsAvailable(); }));
        const Reports reports(MakeCmd<ShowRewardedVideoCmd>(AdPlacement::AdForDiamonds));
        AnswerSheet(answer);
        return reports.WhenFinished();
    };
    EXPECT_EQ(show("Skip"), failed);
    EXPECT_EQ(show("Watch"), "ok finishing");

    const int before = Gems();
    EXPECT_EQ(ReportsOf<GetAdPlacementDetailsCmd>(AdPlacement::AdForDiamonds), Succeeded);
    const auto placement = AppModel::ReadUser().Ads().GetPlacementDetails(AdPlacement::AdForDiamonds).value();
    const auto reward = MakeCmd<RewardAdActivityCmd>(placement.PlacementID, placement.RewardID);
    EXPECT_EQ(Reports(reward).WhenFinished(), Succeeded);
    EXPECT_EQ(GemsOnTheServer(), before + reward->GetRewardedCurrencies().at("GE"));

    // A new player's data has no video loaded yet.
    AppModel::Initialize();
    EXPECT_EQ(ReportsOf<ShowRewardedVideoCmd>(AdPlacement::AdForDiamonds), failed);
}

TEST_F(Shop, ACatalogueWithARepeatedIdIsRefusedAndTheOldOneStays) {
    ScriptedBackend backend;
    backend.Script(PlayFabClientAPI::GetCatalogItems.Path,
                   {ScriptedBackend::Data(R"({"Catalog":[{"ItemId":"a"},{"ItemId":"a"}]})")});
    EXPECT_THAT(ReportsOf<GetAndProcessCatalogItemsCmd>(), MatchesRegex("error.* finishing"));
    // gems_small is absent from the scripted reply, so finding it shows that the earlier catalogue
    // is still in place.
    EXPECT_TRUE(AppModel::ReadUser().Inventory().CatalogItems().contains("gems_small"));
}

TEST_F(Shop, BoughtEnergyArrivesWithTheTimeToWhichItRefers) {
    const auto energy = [] { return AppModel::ReadUser().Inventory().CurrentEnergyAmount(); };
    ASSERT_EQ(ReportsOf<StartPerformanceCmd>(3), Succeeded);
    const int before = energy();
    Clock::Skip(std::chrono::seconds(2 * StaticData::Instance().EnergySystemInfo.RegenRate));

    const Reports reports(MakeCmd<PurchaseWithVirtualCurrencyCmd>("energy_refill", CurrencyPrice{"GE", 20}));
    Screens.Dialogs.back().Answer(DialogButtons::Confirm);
    ASSERT_EQ(reports.WhenFinished(), Succeeded);
    ASSERT_EQ(ReportsOf<UpdateUserInventoryCmd>(), Succeeded);
    // Two points regenerated over the two skipped periods and 30 bought: 5 before gives 37. An
    // amount stored with the wrong time would lose the 2 or count them again.
    EXPECT_EQ(energy(), before + 2 + 30);
    const StoredEnergy refreshed = AppModel::ReadUser().Inventory().Energy();
    Start();
    EXPECT_EQ(refreshed, AppModel::ReadUser().Inventory().Energy());
}

} // namespace
} // namespace backline
