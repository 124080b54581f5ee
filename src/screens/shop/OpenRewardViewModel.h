#pragma once

#include "concert/rewards/RewardViewModel.h"
#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {

class InventoryReadWrapper;

struct GrantedRewards {
    CurrencyAmounts Currencies;
    /// Unless empty, this product's contents show in place of the currencies.
    std::string ProductID;
    std::function<void()> OnRewardClose;
};

/// Shows what a purchase or an advertisement has granted, over the form where it happened.
class OpenRewardViewModel : public UiViewModelWithState<GrantedRewards> {
    BACKLINE_TYPE(UiViewModel);

public:
    BoolProperty IsReadyToShowRewards{true};
    ObservableList<RewardViewModel> Rewards;

    /// Thanks the player, and then shows what the product held.
    static void ShowPurchaseSuccess(const std::string& productID);
    static void ShowPurchaseConfirm(const std::string& productID);

protected:
    void Refresh(const UserReadGuard& user) override;
    void IsClosing() override;
};

/// Empty for a product that the catalogue lacks.
std::vector<RewardData> ContentsOf(const std::string& productId, const InventoryReadWrapper& inventory,
                                   int imageIndex = 0);

/// Thanks the player for a purchase, in a dialog that only its button closes.
void ShowPurchaseThanks(std::function<void()> next);

} // namespace backline
