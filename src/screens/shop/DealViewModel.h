#pragma once

#include "backend/shop/PurchaseCmd.h"
#include "concert/rewards/RewardViewModel.h"
#include "model/user/Billing.h"

#include <set>

namespace backline {

/// The item ids that are being bought. The bank shares it with its deals, which do not outlive a refresh.
using PurchasesInProgress = std::shared_ptr<std::set<std::string>>;

/// What the catalogue and the platform's store say about a deal.
struct DealDetails {
    std::string DisplayName;
    std::string Price;
    /// None for a deal that costs real money.
    std::optional<CurrencyPrice> VirtualPrice;
    std::vector<RewardViewModel::Data> Contents;
    int DealType = 0;

    /// Throws when the catalogue does not describe the deal properly.
    static DealDetails Of(const StoreDeal& deal, const InventoryReadWrapper& inventory);
};

/// A special or small deal of the bank.
class DealViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Price;
    StringProperty PackageName;
    ObservableList<RewardViewModel> Rewards;
    /// Of a deal with a single reward: energy 0, gems 1, coins 2, tickets 3.
    IntProperty DealType;
    /// Picks the picture of a special deal.
    IntProperty ImageIndex;

    /// The details are read by the bank, with its own guard.
    void Set(const StoreDeal& deal, const DealDetails& details, PurchasesInProgress inProgress);
    void Buy();

private:
    std::string _itemId;
    std::optional<CurrencyPrice> _virtualPrice;
    PurchasesInProgress _inProgress;
};

} // namespace backline
