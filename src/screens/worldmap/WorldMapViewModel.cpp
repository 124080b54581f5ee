/*
 * Runs the world map screen: it sorts the user's cities by unlock order, publishes an item for
 * each and says where the globe should turn. A city's position in the sorted list is the index
 * that lookups and moves share, while the current city is whichever node id the local settings
 * hold. Initialize settles that city and the way in; later turns go out through RotationFocus and
 * AnimateToFocus. Refresh works out whether to offer the premium tour.
 */
#include "backend/telemetry/SessionEvents.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Navigation.h"
#include "model/user/Billing.h"
#include "model/user/SagaMapHelpers.h"
#include "model/user/UserGuards.h"
#include "platform/base/Log.h"
#include "screens/worldmap/SagaMapNodeViewModel.h"
#include "screens/worldmap/globe/WorldMapHelpers.h"
#include "ui/navigation/WorldMapState.h"
#include "ui/tutorial/TutorialRules.h"
#include "ui/tutorial/TutorialViewModel.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"WorldMapViewModel"};

} // namespace

/// The world map: its cities in unlock order, and the globe's way from one to another.
class WorldMapViewModel : public ViewModelWithState<WorldMapState> {
    BACKLINE_TYPE(ViewModelBase);

public:
    ObservableList<SagaMapNodeViewModel> Items;
    /// The pose that `AnimateToFocus` turns the globe to.
    ObservableProperty<glm::vec2> RotationFocus;
    TriggerProperty AnimateToFocus;
    /// The (latitude, longitude) of an animated entry.
    ObservableProperty<glm::vec2> WorldStartRotation;
    /// The pose of a snapped entry.
    ObservableProperty<glm::vec2> SnapToFocus;
    TriggerProperty Exit;
    BoolProperty IsPremiumTourAvailable;
    IntProperty PremiumTourNodeId;
    BoolProperty IsTutorialActive;
    BoolProperty IsLeadingToConcert;
    std::shared_ptr<TutorialViewModel> SecondConcertHandOffTutorial = MakeViewModel<TutorialViewModel>();

    void AssetsLoaded() const { Resolve<ISceneFlow>().DeactivateFade(); }
    void GoToHub() const { Resolve<ISceneFlow>().TransitTo(GameScene::Hub); }

    // The saved node id decides whose list opens, so it must already name the city arrived at.
    // Refresh depends on the same id.
    void MoveComplete() {
        CurrentCity()->OpenSagaList();
        MarkAsDirty();
    }

    void GoToPremiumTour() const {
        if (_premiumTourNode)
            CurrentCity()->GoToCity(_premiumTourNode->UnlockOrder);
    }

    void StartExit() {
        // Nothing clears the flag, so a second call does nothing and ChangeNode refuses moves from
        // the first call on.
        if (std::exchange(_exiting, true))
            return;
        CurrentCity()->ExitMap();
        Exit.Set();
    }

private:
    void Initialize(const UserReadGuard& user) override {
        IsTutorialActive.Set(false);
        IsLeadingToConcert.Set(TutorialRules::IsLeadingToConcert(user));
        _nodes = user.SagaMap().MapNodes;
        // Items is built in this order, so one index serves both lists, and _premiumTourNode
        // points into this one. Cities of equal UnlockOrder keep the order they came in.
        std::ranges::stable_sort(_nodes, {}, &SagaMapNode::UnlockOrder);
        Items.Set(MakeNodeData());
        // If the second city requires 10 stars, 10 earned in the first are enough and 9 are not.
        // With fewer than two cities this stays false, which keeps the tour button hidden.
        _hasCompletedFirstCity =
            _nodes.size() > 1 &&
            SagaMapHelpers::GetStarCountForNode(user.SagaMap(), _nodes[0].Id) >= _nodes[1].StarUnlockRequirement;

        auto& settings = Resolve<ILocalSettings>();
        // An index of -1 means that the state names no city, so the saved one is taken.
        const int targetId = CurrentState.MapNodeIndex == -1 ? settings.LastMapNode() : CurrentState.MapNodeIndex;
        const auto target = Items[PositionOf(targetId)];
        // Saved back so that CurrentCity agrees with the target from here on, even where
        // PositionOf had to fall back to the first city.
        settings.SetLastMapNode(target->NodeId.Value());
        // A snap gets a finished pose, an animated entry the plain coordinates: latitude 40,
        // longitude -74 goes out as (-74, -40) or as (40, -74).
        if (CurrentState.EntryMode == MapEntryMode::Snap)
            SnapToFocus.Set(WorldMapHelpers::PoseShowing(target->Coordinates.Value()));
        else
            WorldStartRotation.Set(target->Coordinates.Value());
    }

    void Subscribe(const UserReadGuard& user) override { Subscriber.Enable(user.Billing().ObserveProperties()); }

    void Refresh(const UserReadGuard& user) override {
        // The list is sorted, so this is the earliest unbought city; once it is bought, a refresh
        // finds the next one or none.
        const auto unbought = std::ranges::find_if(_nodes, [&](const auto& node) { return IsUnbought(user, node); });
        _premiumTourNode = unbought == _nodes.end() ? nullptr : &*unbought;
        const SagaMapNode& current = _nodes[CurrentPosition()];
        // Compared by purchase and not by node id, so standing in another city of the same
        // purchase hides the button too.
        const bool isTourSelected =
            _premiumTourNode && _premiumTourNode->PlayfabPurchaseId == current.PlayfabPurchaseId;
        const bool shouldShowPremiumTourButton = _premiumTourNode && _hasCompletedFirstCity && !isTourSelected;

        PremiumTourNodeId.Set(_premiumTourNode ? _premiumTourNode->Id : 0);
        Log.Info(
            Format("premiumTourNodeId: {0}, currentNode: {1}, isTourSelected: {2}, shouldShowPremiumTourButton: {3}",
                   PremiumTourNodeId.Value(), current.Id, isTourSelected, shouldShowPremiumTourButton));
        IsPremiumTourAvailable.Set(shouldShowPremiumTourButton);
    }

    std::vector<NodeData> MakeNodeData() {
        std::vector<NodeData> records;
        for (const SagaMapNode& node : _nodes) {
            const glm::vec2 focus = WorldMapHelpers::PoseShowing({node.Latitude, node.Longitude});
            records.push_back({.Node = node,
                               .ChangeNode = Guard([this](int from, int to) { ChangeNode(from, to); }),
                               .NodeSelectedCallback = Guard([this, focus] { TurnTo(focus); })});
        }
        // On an empty map at() throws before back() is reached. A single city ends up as Last,
        // since the second assignment wins.
        records.at(0).NodeOrder = NodeOrderState::First;
        records.back().NodeOrder = NodeOrderState::Last;
        return records;
    }

    void ChangeNode(int from, int to) {
        // Both arguments are positions in Items, not node ids. A step past either end is ignored,
        // but `from` must be valid.
        if (_exiting || to < 0 || to >= Items.Count())
            return;
        RunCmd<SendWorldMapNodeChangedCmd>(to, from);
        Items[from]->CloseCity([this](int position) { Items[position]->SelectCity(); }, to);
    }

    void TurnTo(glm::vec2 focus) {
        // The focus goes first, because the trigger carries no pose of its own.
        RotationFocus.Set(focus);
        AnimateToFocus.Set();
    }

    /// The first city stands in for one that the map no longer has.
    int PositionOf(int nodeId) const {
        const auto node = std::ranges::find(_nodes, nodeId, &SagaMapNode::Id);
        return node == _nodes.end() ? 0 : static_cast<int>(node - _nodes.begin());
    }

    int CurrentPosition() const { return PositionOf(Resolve<ILocalSettings>().LastMapNode()); }
    std::shared_ptr<SagaMapNodeViewModel> CurrentCity() const { return Items[CurrentPosition()]; }

    std::vector<SagaMapNode> _nodes;
    const SagaMapNode* _premiumTourNode = nullptr;
    bool _hasCompletedFirstCity = false;
    bool _exiting = false;
};
BACKLINE_MEMBERS(WorldMapViewModel, Items, RotationFocus, AnimateToFocus, WorldStartRotation, SnapToFocus, Exit,
                 IsPremiumTourAvailable, PremiumTourNodeId, IsTutorialActive, IsLeadingToConcert,
                 SecondConcertHandOffTutorial, AssetsLoaded, GoToHub, MoveComplete, GoToPremiumTour, StartExit);
BACKLINE_VIEW(WorldMapView, SceneView<WorldMapViewModel>);

} // namespace backline
