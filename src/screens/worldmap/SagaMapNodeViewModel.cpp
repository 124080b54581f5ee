/*
 * Drives one city of the world map through selection, star counting and unlock celebrations. Set
 * must supply the city's data first, since Refresh and navigation read it from `_data`.
 * OpenSagaList asks for a refresh, which works out how many stars are new and which unlocks are
 * unseen. The card then reports each counted star to MarkStarSeen, and the last one leads to
 * VerifyNodeUnlockPresentation, which fires the waiting triggers. MarkNodeUnlockSeen ends the
 * celebration of this city, while CloseCity drops whatever is still waiting.
 */
#include "screens/worldmap/SagaMapNodeViewModel.h"

#include "core/helpers/CollectionExtensions.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Billing.h"
#include "model/user/SagaMapHelpers.h"
#include "platform/base/Log.h"
#include "platform/reactive/Scheduler.h"
#include "screens/worldmap/CityStates.h"
#include "ui/ratings/RatingsPrompt.h"

namespace backline {
namespace {

constexpr Logger Log{"SagaMapNodeViewModel"};

// Null when no city has that order, which is how callers notice that the first city has no
// previous one and the last no next. The pointer refers into the static data.
const SagaMapNode* CityAt(int unlockOrder) {
    const auto& nodes = StaticData::Instance().SagaMapNodes;
    const auto node = std::ranges::find(nodes, unlockOrder, &SagaMapNode::UnlockOrder);
    return node == nodes.end() ? nullptr : &*node;
}

} // namespace

BACKLINE_MEMBERS(SagaMapNodeViewModel, NodeId, Coordinates, CityName, CityCardText, UnlockOrder, NodeOrder, TourType,
                 Selected, NavigationAvailable, FocusOnCity, ExitNode, NodeStarsEarned, StarProgress, NodeLocked,
                 UnlockHint, NextNodeUnlockHint, NextCityName, NextNodeStarRequirement, NextNodeLocked,
                 ShowNextNodeUnlockProgress, NextNodeUnlockProgress, ShowNextNodeUnlock, ShowCurrentNodeUnlock,
                 ShowPremiumTourPurchaseInfo, StarCollectables, PremiumTourInfo, NextCity, PreviousCity, GoToCity,
                 Visit, ExitAnimationFinished, MarkStarSeen, VerifyNodeUnlockPresentation, MarkNodeUnlockSeen);

void SagaMapNodeViewModel::Set(const NodeData& data) {
    _data = data;
    const SagaMapNode& node = data.Node;
    Coordinates.Set({node.Latitude, node.Longitude});
    NodeOrder.Set(static_cast<int>(data.NodeOrder));
    NodeId.Set(node.Id);
    CityName.SetLocalized(node.LocRawCityName);
    CityCardText.SetLocalized(node.LocCityCardText);
    UnlockOrder.Set(node.UnlockOrder);
    TourType.Set(node.TourType);
    Selected.Set(false);
    // The offer is filled for every city, and Refresh decides whether it shows.
    PremiumTourInfo->Set(data);

    const SagaMapNode* next = CityAt(node.UnlockOrder + 1);
    // -1 tells a missing next city from one that requires 0 stars.
    NextNodeStarRequirement.Set(next ? next->StarUnlockRequirement : -1);
    if (next) {
        // The hint below reads the name back from this property, so the name has to be set first.
        NextCityName.SetLocalized(next->LocRawCityName);
        NextNodeUnlockHint.Set(Localize("map-next-locked", next->StarUnlockRequirement, NextCityName.Value()));
    }
}

void SagaMapNodeViewModel::NextCity() {
    Log.Info("Next city");
    GoToCity(UnlockOrder.Value() + 1);
}

void SagaMapNodeViewModel::PreviousCity() {
    Log.Info("Previous city");
    GoToCity(UnlockOrder.Value() - 1);
}

// Unlock orders start at 1 and positions in the map's list at 0, hence the two subtractions.
// NextCity in the city of order 3 calls this with 4, which becomes ChangeNode(2, 3).
void SagaMapNodeViewModel::GoToCity(int targetCityUnlockOrder) {
    _data.ChangeNode(UnlockOrder.Value() - 1, targetCityUnlockOrder - 1);
}

// The start is the city last stored by SelectCity. With that one at order 2 and this one at order
// 5, the call is ChangeNode(1, 4). If the stored id matches no city, this city serves as the start
// as well, and both positions are equal.
void SagaMapNodeViewModel::Visit() const {
    const SagaMapNode* shown = FindById(StaticData::Instance().SagaMapNodes, Resolve<ILocalSettings>().LastMapNode());
    _data.ChangeNode((shown ? shown : &_data.Node)->UnlockOrder - 1, UnlockOrder.Value() - 1);
}

void SagaMapNodeViewModel::SelectCity() const {
    Log.Info("Select city");
    // Stored before the callback runs, so whatever the callback starts already finds this city as
    // the last one.
    Resolve<ILocalSettings>().SetLastMapNode(NodeId.Value());
    _data.NodeSelectedCallback();
}

void SagaMapNodeViewModel::OpenSagaList() {
    Log.Info("Open performance list");
    NavigationAvailable.Set(true);
    Selected.Set(true);
    FocusOnCity.Set();
    Resolve<IForms>().Open(FormType::SagaMapNodePerformancesForm,
                           SagaMapNodePerformancesState{NodeId.Value(), UnlockOrder.Value()});
    // Takes up a celebration that the last visit cut short.
    MarkAsDirty();
}

void SagaMapNodeViewModel::CloseCity(const std::function<void(int)>& callback, int newNode) {
    Log.Info("Close city");
    // Dropping both flags keeps a late VerifyNodeUnlockPresentation from celebrating in a city
    // that is being left. The unlocks are not recorded as seen, so a later refresh can raise them
    // again.
    _shouldShowNextNodeUnlock = false;
    _shouldShowCurrentNodeUnlock = false;
    // The forms go first: a globe that is there already arrives, and opens the new list, inside the callback.
    ExitMap();
    callback(newNode);
}

void SagaMapNodeViewModel::ExitMap() {
    // ExitAnimationFinished reads this to tell a finished exit from a city that has been opened
    // again in the meantime.
    NavigationAvailable.Set(false);
    ExitNode.Set();
    Resolve<IForms>().CloseAll();
}

void SagaMapNodeViewModel::ExitAnimationFinished() {
    // The globe may be back before the card has left.
    if (!NavigationAvailable.Value())
        Deselect();
}

void SagaMapNodeViewModel::Deselect() {
    Log.Info("Deselect");
    Selected.Set(false);
}

// With 7 stars earned and 5 seen, Refresh leaves 2 to count. The first call brings that to 1 and
// returns; the second reaches 0, records the stars as seen and lets the unlocks proceed.
void SagaMapNodeViewModel::MarkStarSeen() {
    Log.Info("Mark star seen");
    if (--_starsToSee > 0)
        return;
    AppModel::WriteUser().SagaMap().MarkStarsSeen(NodeId.Value());
    VerifyNodeUnlockPresentation();
}

void SagaMapNodeViewModel::VerifyNodeUnlockPresentation() {
    // The next city's unlock waits until the new stars are counted, because those stars are what
    // opens it. The flag is cleared at once, so the trigger fires a single time for each refresh
    // that raised it.
    if (_shouldShowNextNodeUnlock && _starsToSee <= 0) {
        Log.Info("Show next node unlock");
        _shouldShowNextNodeUnlock = false;
        ShowNextNodeUnlock.Set();
        NextNodeLocked.Set(false);
    }
    // This flag stays up until MarkNodeUnlockSeen or CloseCity lowers it, so calling the method
    // again before then repeats the trigger.
    if (_shouldShowCurrentNodeUnlock) {
        Log.Info("Show current node unlock");
        ShowCurrentNodeUnlock.Set();
    }
}

void SagaMapNodeViewModel::MarkNodeUnlockSeen() {
    Log.Info(Format("Node unlock animation complete for {0}", CityName.Value()));
    AppModel::WriteUser().SagaMap().SeenNodeUnlocks.insert(NodeId.Value());
    _shouldShowCurrentNodeUnlock = false;
    // Set directly, so the card opens without waiting for a refresh.
    NodeLocked.Set(false);
    CheckToShowRatingsPrompt();
}

void SagaMapNodeViewModel::CheckToShowRatingsPrompt() const {
    RatingsPrompt::OpenIfEligible();
}

void SagaMapNodeViewModel::Subscribe(const UserReadGuard& user) {
    // A purchase can open a tour city, so billing is watched. The saga map is not, so recording
    // stars or unlocks does not restart a celebration through this subscription.
    Subscriber.Enable(user.Billing().ObserveProperties());
}

void SagaMapNodeViewModel::Refresh(const UserReadGuard& user) {
    const SagaMapNode& node = _data.Node;
    const auto& sagaMap = user.SagaMap();
    const int total = SagaMapHelpers::GetTotalStarsForNode(sagaMap, node.Id);
    const int earned = SagaMapHelpers::GetStarCountForNode(sagaMap, node.Id);
    const int seen = GetValueOrDefault(sagaMap.SeenStarCountsPerNode, node.Id);
    // Can be negative if more stars were seen than are earned now; the checks for `<= 0` treat
    // that as nothing left to count.
    _starsToSee = earned - seen;
    NodeStarsEarned.Set(earned);
    StarProgress.Set(ShareOf(earned, total));
    // The range must not run backwards: 5 seen and 7 earned give {5, 7}, but 7 seen and 5 earned
    // give {5, 5}.
    StarCollectables->Set(user, node.Id, node.UnlockOrder, {std::min(seen, earned), earned}, total);

    // Comes after NodeStarsEarned is set, because RefreshNextCity compares that property with the
    // next city's requirement.
    if (const SagaMapNode* next = CityAt(node.UnlockOrder + 1))
        RefreshNextCity(user, *next, total);
    const bool isUnlockUnseen = SagaMapHelpers::IsNodeUnlockUnseen(user, node.Id);
    const bool isLocked = SagaMapHelpers::IsNodeLocked(user, node.Id);
    NodeLocked.Set(isUnlockUnseen || isLocked);
    // A city whose stars are in asks for them no more, also while its opening waits to be celebrated.
    const SagaMapNode* previous = CityAt(node.UnlockOrder - 1);
    UnlockHint.Set(isLocked && previous
                       ? Localize("map-city-locked", node.StarUnlockRequirement, Localize(previous->LocRawCityName))
                       : "");
    // Depends on the purchase alone, not on the stars.
    ShowPremiumTourPurchaseInfo.Set(IsUnbought(user, node));
    if (isUnlockUnseen)
        RefreshUnseenUnlock();
}

void SagaMapNodeViewModel::RefreshNextCity(const UserReadGuard& user, const SagaMapNode& next, int totalStars) {
    // Progress towards the next city makes sense just within one tour, or between two cities that
    // belong to none, so the purchase ids must match.
    ShowNextNodeUnlockProgress.Set(_data.NodeOrder != NodeOrderState::Last &&
                                   next.PlayfabPurchaseId == _data.Node.PlayfabPurchaseId);
    // The place of the next city's requirement on this city's star bar, not the player's progress:
    // 12 required of 20 stars gives 0.6, however many are earned.
    NextNodeUnlockProgress.Set(ShareOf(next.StarUnlockRequirement, totalStars));
    _shouldShowNextNodeUnlock = SagaMapHelpers::IsNodeUnlockUnseen(user, next.Id);
    if (_shouldShowNextNodeUnlock)
        Log.Info("Set to show next node unlock for {}", Localize(next.LocCityCardText));
    // With 10 stars required, 9 earned keep the city locked. With 10 earned it still looks locked
    // while its unlock is unseen, until VerifyNodeUnlockPresentation opens it.
    NextNodeLocked.Set(_shouldShowNextNodeUnlock || NodeStarsEarned.Value() < next.StarUnlockRequirement);
}

void SagaMapNodeViewModel::RefreshUnseenUnlock() {
    Log.Info(Format("Set to show current node unlock for {0}", CityName.Value()));
    const bool isTour = !_data.Node.PlayfabPurchaseId.empty();
    // Written once the refresh that called this has let go of the player data.
    if (isTour)
        Scheduler::NextFrame([node = NodeId.Value()] { AppModel::WriteUser().SagaMap().MarkStarsSeen(node); }).Detach();
    // A tour is usually bought from its own card, so no arrival is coming to start the celebration.
    if (isTour && Selected.Value())
        ShowCurrentNodeUnlock.Set();
    else
        _shouldShowCurrentNodeUnlock = true;
}

} // namespace backline
