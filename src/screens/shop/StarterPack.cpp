/*
 * Finds the starter pack among the billing deals and opens its offer form. OfferOnce is the
 * unasked way in: it consults a flag kept for the run and WouldInterrupt before it calls
 * ShowOffer. Calling ShowOffer directly skips both checks and leaves the flag alone.
 */
#include "screens/shop/StarterPack.h"

#include "model/contracts/Navigation.h"
#include "model/rules/KnownIds.h"
#include "model/user/UserGuards.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "screens/shop/ShopStates.h"
#include "ui/tutorial/TutorialRules.h"

namespace backline::StarterPack {
namespace {

constexpr Logger Log{"StarterPack"};

/// Offered at most once a run.
struct Offer {
    bool WasShown = false;
};

} // namespace

bool WouldInterrupt(const UserReadGuard& user) {
    return TutorialRules::IsUnderWay(user) || Resolve<ISceneFlow>().TransitInProgress() ||
           !Resolve<IForms>().AllFormsClosed() || !Resolve<IPopups>().AllPopupsClosed() ||
           !Resolve<IErrors>().AllErrorsClosed() || !Resolve<IMultiCharacterDialogs>().AllDialogsClosed();
}

std::optional<PlayfabDeal> FindDeal(const BillingReadWrapper& billing) {
    for (const PlayfabDeal& deal : billing.Deals()) {
        // The first deal with the id wins, and it is returned as a copy that does not depend on
        // the billing data.
        if (deal.CatalogItem.ItemId == KnownIds::StarterPack)
            return deal;
    }
    return std::nullopt;
}

void ShowOffer(const UserReadGuard& user) {
    if (auto deal = FindDeal(user.Billing()))
        Resolve<IForms>().Open(FormType::StoreOfferForm, StoreOfferState{std::move(deal)});
    else
        Log.Error("Cannot find a starter pack with the id {}", KnownIds::StarterPack);
}

void OfferOnce(const UserReadGuard& user) {
    if (RunGlobal<Offer>().WasShown || WouldInterrupt(user))
        return;
    // Set before the offer is opened, so a missing deal uses up the turn too, and the error is not
    // logged again by later calls of OfferOnce.
    RunGlobal<Offer>().WasShown = true;
    ShowOffer(user);
}

} // namespace backline::StarterPack
