/*
 * Tests the shop's view models, from bank rows and prices to gacha draws and chests, against a
 * running online game but without their views. A test puts stock or tickets into the user model,
 * opens a view model as a screen would, lets pending work settle, and reads the view model's
 * properties or the dialogs and popups it asked for.
 */
#include "backend/shop/AdCmds.h"
#include "model/user/Inventory.h"
#include "screens/chests/OpenChestViewModel.h"
#include "screens/gacha/GachaStoreViewModel.h"
#include "screens/gacha/OpenGachaViewModel.h"
#include "screens/shop/BankViewModel.h"
#include "screens/shop/Prices.h"
#include "support/OnlineGame.h"
#include "ui/viewmodels/UserThread.h"

namespace backline {
namespace {

using namespace testing;

class ShopScreens : public OnlineGame {
protected:
    // Mirrors how a screen starts: the state is handed over before Enable, and only to view models
    // that take one, then pending work is run so that the result can be read at once.
    template <class ViewModel>
    static std::shared_ptr<ViewModel> Open(const std::any& state = {}) {
        const auto viewModel = MakeViewModel<ViewModel>();
        if constexpr (std::derived_from<ViewModel, IViewModelWithState>)
            viewModel->SetRawState(state);
        viewModel->Enable();
        Update();
        return viewModel;
    }

    // Settles first, so that whatever the settling queues for the view models is run by the second
    // call.
    static void Update() {
        Settle();
        UserThread::UpdateViewModelActions();
    }

    // Replaces the whole store front with these items, each with empty custom data, and then
    // notifies; the bank sees the new stock only through that notification.
    static void StockMiniDeals(const std::vector<std::string>& itemIds) {
        std::vector<StoreItem> front;
        for (const std::string& id : itemIds)
            front.push_back({.ItemId = id, .CustomData = {"{}"}});
        const auto user = AppModel::WriteUser();
        user.Billing().SaveStoreFront(front);
        user.Billing().NotifyAboutChanges();
    }
};

TEST_F(ShopScreens, TheBankPairsSmallDealsAfterTheAdvertisementAndLeavesOutABadOne) {
    const auto slotsPerRow = [](const std::vector<std::string>& itemIds) {
        StockMiniDeals(itemIds);
        std::vector<int> slots;
        for (const auto& row : Open<BankViewModel>()->StoreItems.ToVector())
            slots.push_back(row->MiniDeals.Count());
        return slots;
    };

    // The advertisement takes the first slot. With no deals it stands alone (1); two deals give
    // the advertisement and the first deal, then the second alone (2, 1); two bad deals and a good
    // one leave the advertisement and the good one (2).
    EXPECT_THAT(slotsPerRow({}), ElementsAre(1));
    EXPECT_THAT(slotsPerRow({"gems_small", "coins_small"}), ElementsAre(2, 1));
    // The first is not in the catalogue, and the second has no price.
    EXPECT_THAT(slotsPerRow({"no_such_deal", "performer_1", "gems_small"}), ElementsAre(2));
}

TEST_F(ShopScreens, ADealThatIsBeingBoughtStaysBusyThroughARefreshOfTheBank) {
    StockMiniDeals({"energy_refill"});
    const auto bank = Open<BankViewModel>();
    // Slot 0 is the advertisement, so the deal sits in slot 1. It is looked up afresh on each call
    // because a refresh replaces the view model.
    const auto deal = [&] { return bank->StoreItems[0]->MiniDeals[1]->MiniDealWithLocalizedTitle; };
    const auto first = deal();
    EXPECT_EQ(first->Price.Value(), "20 <sprite=1>");
    first->Buy();

    StockMiniDeals({"energy_refill"});
    Update();
    // The refresh has made a new view model, yet buying through it opens no second dialog while
    // the first is unanswered. So the busy state has to outlive the object that started the
    // purchase.
    ASSERT_NE(deal(), first);
    deal()->Buy();
    ASSERT_EQ(Screens.Dialogs.size(), 1);

    Screens.Dialogs[0].Answer(DialogButtons::Cancel);
    Update();
    deal()->Buy();
    EXPECT_EQ(Screens.Dialogs.size(), 2);
}

TEST_F(ShopScreens, WithoutItsPlacementTheAdvertisementIsUnavailable) {
    StepSeconds(5);
    ASSERT_TRUE(AppModel::ReadUser().Ads().RewardedVideoIsAvailable());
    // A video is ready, but the placement's details have not been fetched, so the count stays 0
    // until the command below has succeeded.
    EXPECT_EQ(Open<AdForDiamondViewModel>()->AdAvailable.Value(), 0);

    ASSERT_EQ(ReportsOf<GetAdPlacementDetailsCmd>(AdPlacement::AdForDiamonds), Succeeded);
    EXPECT_EQ(Open<AdForDiamondViewModel>()->AdAvailable.Value(), 1);
}

TEST_F(ShopScreens, APriceFallsBackToTheCatalogueAndOnlyARealDiscountHasAnOldPrice) {
    const auto price = StorePrice::Of({.ItemId = "unlisted", .VirtualCurrencyPrices = {{"RM", 499}}});
    EXPECT_EQ(price.Text(), "4.99 USD");
    // The old price is the price divided by what the discount leaves: 4.99 / 0.5 = 9.98 and 4.99 /
    // 0.3 = 16.63333. At 0 nothing was taken off, and at 100 the divisor would be 0, so both give
    // an empty text.
    EXPECT_EQ(price.TextBefore(50), "9.98 USD");
    EXPECT_EQ(price.TextBefore(70), "16.63333 USD");
    EXPECT_EQ(price.TextBefore(0), "");
    EXPECT_EQ(price.TextBefore(100), "");
}

TEST_F(ShopScreens, ADrawOnSaleNeedsOnlyItsReducedCostAndItsPercentageIsTruncated) {
    const auto store = Open<GachaStoreViewModel>();
    const PurchaseButtonViewModel::Data offer{.Cost = 10, .ReducedCost = 8};
    const auto button = MakeViewModel<PurchaseButtonViewModel>();
    button->Set(offer);
    // From 10 to 8 is a fifth off, but 1 - 0.8 lies just under 0.2 in floating point, so cutting
    // off the decimals gives 19.
    EXPECT_EQ(button->GetSalePercentage(), 19);

    const auto opensTheDraw = [&](const PurchaseButtonViewModel::Data& choice) {
        const std::size_t before = Screens.PopupStates.size();
        store->OnPurchaseButtonClicked(choice);
        return Screens.PopupStates.size() > before;
    };
    // A reduced cost of 0 is a free draw.
    EXPECT_TRUE(opensTheDraw({.Cost = 10, .ReducedCost = 0}));
    AppModel::WriteUser().Inventory().AddGachaTicket({"ticket_open_mic", 7});
    // Seven tickets fall short of the reduced cost of 8; one more reaches it, although the full
    // cost is 10.
    EXPECT_FALSE(opensTheDraw(offer));
    AppModel::WriteUser().Inventory().AddGachaTicket({"ticket_open_mic", 1});
    EXPECT_TRUE(opensTheDraw(offer));
}

// The wait for the server ends either way; a refusal leaves nothing to reveal in the closing screen.
TEST_F(ShopScreens, ADrawThatTheServerRefusesClosesItsPopupAndRevealsNothing) {
    const auto popup = Open<OpenGachaViewModel>(OpenGachaState{.GachaId = 3, .GachaCategoryId = 2});
    popup->OnBoatAnimateComplete();
    Update();
    EXPECT_TRUE(popup->ShouldGoBack.Value());
    EXPECT_TRUE(popup->IsReadyToShowRewards.Value());
    EXPECT_EQ(popup->Rewards.Count(), 0);
}

// The chest opens once a day, so the second opening is refused.
TEST_F(ShopScreens, AChestThatTheServerRefusesClosesItsFormAndShowsNothing) {
    for (const bool refused : {false, true}) {
        const auto form = Open<OpenChestViewModel>();
        EXPECT_EQ(form->ShouldClose.Value(), refused);
        EXPECT_TRUE(form->IsReadyToShowRewards.Value()) << refused;
        EXPECT_EQ(form->Rewards.Count() == 0, refused);
    }
}

} // namespace
} // namespace backline
