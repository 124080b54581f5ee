/*
 * Fills the offer for a premium tour city and opens its purchase form. Set keeps the city's
 * purchase id, and ShowPurchaseForm later looks for the deal with that id in the player's billing
 * data.
 */
#include "screens/worldmap/PremiumTourInfo.h"

#include "model/contracts/Navigation.h"
#include "model/user/AppModel.h"
#include "model/user/Billing.h"
#include "platform/base/Log.h"
#include "screens/shop/ShopStates.h"

namespace backline {
namespace {

constexpr Logger Log{"SagaMapNodePremiumTourInfoViewModel"};

} // namespace

BACKLINE_MEMBERS(SagaMapNodePremiumTourInfoViewModel, CityName, UnlockOrder, TourType, ShowPurchaseForm);

bool IsUnbought(const UserReadGuard& user, const SagaMapNode& node) {
    // A city with an empty purchase id belongs to no tour, so it is never unbought and billing is
    // not asked.
    return !node.PlayfabPurchaseId.empty() && !user.Billing().IsTourPurchased(node.PlayfabPurchaseId);
}

void SagaMapNodePremiumTourInfoViewModel::Set(const NodeData& data) {
    CityName.SetLocalized(data.Node.LocRawCityName);
    UnlockOrder.Set(data.Node.UnlockOrder);
    TourType.Set(data.Node.TourType);
    _playfabPurchaseId = data.Node.PlayfabPurchaseId;
}

void SagaMapNodePremiumTourInfoViewModel::ShowPurchaseForm() const {
    // The guard is held in a local because `deals` refers to billing data that is read through it
    // until the end of the method.
    const auto user = AppModel::ReadUser();
    const auto& deals = user.Billing().Deals();
    const auto deal =
        std::ranges::find(deals, _playfabPurchaseId, [](const auto& it) { return it.CatalogItem.ItemId; });
    if (deal == deals.end())
        return Log.Error("Cannot find premium tour item with id: '{}'", _playfabPurchaseId);
    Resolve<IForms>().OpenWithPrevious(FormType::PremiumTourPurchaseForm, PremiumTourPurchaseState{*deal});
}

} // namespace backline
