#include "screens/shop/StarterPack.h"

#include "model/contracts/Navigation.h"
#include "model/user/Tutorial.h"
#include "model/user/UserGuards.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "screens/shop/ShopStates.h"

namespace backline::StarterPack {
namespace {

constexpr Logger Log{"StarterPack"};

bool starterPackWasShown = false;

bool WouldInterrupt(const TutorialReadWrapper& tutorials) {
    // The gacha's tutorial waits in the gacha store, which a player may never enter.
    const auto isDue = [&](TutorialName name) { return name != TutorialName::Gacha && tutorials.IsArmed(name); };
    return std::ranges::any_of(TutorialReadWrapper::ListOfAllTutorials, isDue) ||
           Resolve<ISceneFlow>().TransitInProgress() || !Resolve<IForms>().AllFormsClosed() ||
           !Resolve<IPopups>().AllPopupsClosed() || !Resolve<IErrors>().AllErrorsClosed() ||
           !Resolve<IMultiCharacterDialogs>().AllDialogsClosed();
}

} // namespace

std::optional<PlayfabDeal> FindDeal(const BillingReadWrapper& billing) {
    for (const PlayfabDeal& deal : billing.Deals()) {
        if (deal.CatalogItem.ItemId == ProductId)
            return deal;
    }
    return std::nullopt;
}

void ShowOffer(const UserReadGuard& user) {
    if (auto deal = FindDeal(user.Billing()))
        Resolve<IForms>().Open(FormType::StoreOfferForm, StoreOfferState{std::move(deal)});
    else
        Log.Error("Cannot find a starter pack with the id {}", ProductId);
}

void OfferOnce(const UserReadGuard& user) {
    if (starterPackWasShown || WouldInterrupt(user.Tutorial()))
        return;
    starterPackWasShown = true;
    ShowOffer(user);
}

} // namespace backline::StarterPack
