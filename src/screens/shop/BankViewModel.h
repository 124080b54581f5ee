#pragma once

#include "screens/shop/AdForDiamondViewModel.h"
#include "screens/shop/DealViewModel.h"
#include "screens/shop/StoreOffers.h"

namespace backline {

enum class MiniDealType { MiniDeal, AdForDiamond, MiniDealWithLocalizedTitle };

struct MiniDealSwitchData {
    MiniDealType Type{};
    /// None for the advertisement.
    std::optional<backline::StoreDeal> StoreDeal;
    DealDetails Details;
    PurchasesInProgress InProgress;
};

/// One of the two slots in a row of small deals. Only the view model that `Type` names is filled.
class MiniDealSwitchViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty Type;
    std::shared_ptr<AdForDiamondViewModel> AdForDiamond = MakeViewModel<AdForDiamondViewModel>();
    std::shared_ptr<DealViewModel> MiniDeal = MakeViewModel<DealViewModel>();
    std::shared_ptr<DealViewModel> MiniDealWithLocalizedTitle = MakeViewModel<DealViewModel>();

    void Set(const MiniDealSwitchData& data);
};

struct StoreItemData {
    StoreItemType ItemType{};
    /// Of a special or a starter row.
    std::optional<StoreDeal> SpecialDeal;
    /// Of a special row.
    DealDetails Details;
    std::vector<MiniDealSwitchData> MiniDeals;
    PurchasesInProgress InProgress;
};

/// A row of the bank. Only the member that `Type` names is filled.
class StoreItemViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty Type{-1};
    std::shared_ptr<DealViewModel> SpecialDeal = MakeViewModel<DealViewModel>();
    std::shared_ptr<StoreOfferInnerViewModel> StarterDeal = MakeViewModel<StoreOfferInnerViewModel>();
    ObservableList<MiniDealSwitchViewModel> MiniDeals;

    void Set(const StoreItemData& data);
};

/// The store front: the starter pack, the special deals, and then the advertisement and the small deals in pairs.
/// A deal that the catalogue describes badly is logged and left out.
class BankViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<StoreItemViewModel> StoreItems;

protected:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    PurchasesInProgress _inProgress = std::make_shared<std::set<std::string>>();
};

} // namespace backline
