/*
 * Fills a purchase form for one tour and buys that tour on request. Initialize sets the texts, the
 * price and the promo template from the catalogue item in the state, and StartBuyProcess buys the
 * item with the same id. An overlay covers the screen from the start of the command until it
 * finishes, when the form is left as well.
 */
#include "backend/shop/CatalogCmds.h"
#include "backend/shop/StorePurchaseCmds.h"
#include "model/contracts/Messages.h"
#include "screens/shop/OpenRewardViewModel.h"
#include "screens/shop/Prices.h"
#include "screens/shop/ShopStates.h"
#include "ui/views/View.h"

namespace backline {

/// Sells a tour, whose cities stay locked until it is owned.
class PremiumTourPurchaseViewModel : public UiViewModelWithState<PremiumTourPurchaseState> {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty PackageName;
    StringProperty PackageDescription;
    StringProperty Price;
    /// The bundle template that advertises the tour.
    StringProperty PromoTemplateName;

    void StartBuyProcess() {
        MakeCmd<StartPurchaseCmd>(CurrentState.PremiumTour.CatalogItem.ItemId)
            ->IfStarting([] { OverlayStatusChanged::Send(OverlayStatus::Visible); })
            .IfOk([] { ShowPurchaseThanks([] { RunCmd<ReloadPurchasesCmd>(); }); })
            .IfFinishing([goBack = Guard([this] { GoBack(); })]() mutable {
                goBack();
                OverlayStatusChanged::Send(OverlayStatus::Hidden);
            })
            .Execute();
    }

protected:
    void Initialize(const UserReadGuard&) override {
        const CatalogItem& tour = CurrentState.PremiumTour.CatalogItem;
        PackageName.SetLocalized(tour.DisplayName);
        PackageDescription.SetLocalized(tour.Description);
        Price.Set(StorePrice::Of(tour).Text());
        // An item without an id sets no template, rather than a bare prefix. The id "tour_a" gives
        // "Promo_tour_a".
        if (!tour.ItemId.empty())
            PromoTemplateName.Set("Promo_" + tour.ItemId);
    }
};
BACKLINE_MEMBERS(PremiumTourPurchaseViewModel, PackageName, PackageDescription, Price, PromoTemplateName,
                 StartBuyProcess);
BACKLINE_VIEW(PremiumTourPurchaseView, View<PremiumTourPurchaseViewModel>);

} // namespace backline
