#pragma once

#include "concert/cards/PerformerCards.h"
#include "concert/rewards/RewardViewModel.h"
#include "screens/shop/ShopStates.h"

namespace backline {

/// A pack with a performer, for real money and with its old price crossed out.
class OfferViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty PackageName;
    StringProperty PackageDescription;
    StringProperty Price;
    StringProperty OldPrice;
    IntProperty Discount;
    ObservableList<RewardViewModel> Rewards;
    std::shared_ptr<PerformerMiniCardViewModel> PerformerInfo = MakeViewModel<PerformerMiniCardViewModel>();
    IntProperty UnityAmount;
    IntProperty TicketsAmount;
    IntProperty EnergyAmount;
    StringProperty TicketImageName;
    BoolProperty HasDeal;
    BoolProperty HasPerformer;
    BoolProperty HasOldPrice;
    /// The offer stays on screen after its purchase, but cannot be bought again.
    BoolProperty IsPurchased;

    void StartBuyProcess();

protected:
    void Fill(const CatalogItem& item, float discount, const UserReadGuard& user);

private:
    void FillContents(const InventoryReadWrapper& inventory);

    std::string _itemId;
};

/// The offer as a form of its own.
class StoreOfferViewModel : public WithState<OfferViewModel, StoreOfferState> {
    BACKLINE_TYPE(OfferViewModel);

protected:
    void Initialize(const UserReadGuard& user) override;
};

/// The offer as a row of the bank.
class StoreOfferInnerViewModel : public OfferViewModel {
    BACKLINE_TYPE(OfferViewModel);

public:
    /// Throws KeyNotFound when the catalogue lacks the deal.
    void Set(const StoreDeal& deal);
};

} // namespace backline
