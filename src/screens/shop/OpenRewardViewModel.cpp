/*
 * Thanks the player for a purchase and then opens the form that lists what was granted.
 * ShowPurchaseSuccess chains the two steps through the dialog's callback, and ShowPurchaseConfirm
 * hands the form a state with the product id and a closing callback. Refresh fills the list from
 * that state, and closing the form runs the callback, which reloads the purchases.
 */
#include "screens/shop/OpenRewardViewModel.h"

#include "backend/shop/CatalogCmds.h"
#include "concert/rewards/RewardsHelper.h"
#include "model/contracts/Navigation.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(OpenRewardViewModel, IsReadyToShowRewards, Rewards);
BACKLINE_VIEW(OpenRewardView, View<OpenRewardViewModel>);

std::vector<RewardData> ContentsOf(const std::string& productId, const InventoryReadWrapper& inventory,
                                   int imageIndex) {
    return RewardsHelper::ToContentsViewModel(inventory.StackedChestContentByItemId(productId),
                                              inventory.ChestCurrencyByItemId(productId), imageIndex);
}

void ShowPurchaseThanks(std::function<void()> next) {
    Resolve<IDialog>().Show(
        Localize("store_successful_purchase_title"), Localize("store_successful_purchase_description"),
        DialogButtons::OK, [next = std::move(next)](DialogButtons) { next(); }, false);
}

void OpenRewardViewModel::ShowPurchaseSuccess(const std::string& productID) {
    // The id is captured by value, because the caller's string may be gone by the time the player
    // answers the dialog.
    ShowPurchaseThanks([productID] { ShowPurchaseConfirm(productID); });
}

void OpenRewardViewModel::ShowPurchaseConfirm(const std::string& productID) {
    GrantedRewards granted{.ProductID = productID, .OnRewardClose = [] { RunCmd<ReloadPurchasesCmd>(); }};
    Resolve<IForms>().OpenWithPrevious(FormType::OpenRewardForm, std::move(granted));
}

// With neither a product id nor currencies in the state, the list stays as it is.
void OpenRewardViewModel::Refresh(const UserReadGuard& user) {
    if (!CurrentState.ProductID.empty())
        Rewards.Set(ContentsOf(CurrentState.ProductID, user.Inventory()));
    else if (!CurrentState.Currencies.empty())
        Rewards.Set(RewardsHelper::ToCurrencyViewModel(CurrentState.Currencies));
}

void OpenRewardViewModel::IsClosing() {
    // The callback is taken out of the state before it runs, so closing again, even from within
    // the callback, does not repeat it.
    if (const auto onClose = std::exchange(CurrentState.OnRewardClose, {}))
        onClose();
}

} // namespace backline
