/*
 * Fills the collection's cards and the popup from the user's collectables joined with their static
 * descriptions, sorts the gallery, and tracks which pieces are news. The gallery rebuilds its
 * sorted list when the collection property changes, while a card listens for updates to its own id
 * and refills itself in place. The news marks live in local settings, not in the user's data:
 * cards read them, and disposing of the gallery clears them and signals that they changed.
 */
#include "screens/collectables/CollectableViewModels.h"

#include "backend/collection/CollectionCmds.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "ui/views/View.h"

namespace backline {
namespace {

// Each collectable needs an entry in the static data, because `at` throws for an id it does not
// hold.
const CollectableDescription& Describe(const Collectable& collectable) {
    return StaticData::Instance().CollectablesById.at(collectable.Id);
}

int PiecesNeeded(const Collectable& collectable) {
    return Collectable::GetPieceCountInt(Describe(collectable).PieceCount);
}

// The cast keeps the division in floating point: 3 pieces of 10 give 0.3, not 0. The result is not
// capped at 1.
float Progress(const Collectable& collectable) {
    return static_cast<float>(collectable.Quantity) / PiecesNeeded(collectable);
}

} // namespace

BACKLINE_MEMBERS(CollectableInfoViewModel, ID, Quantity, LocalizedName, LocalizedDescription, Type, FormattedQuantity,
                 NormalizedProgress, IsUnlocked);
BACKLINE_MEMBERS(CollectableViewModel, PieceCountIndex, PieceCountActual, State, HasUpdate, PlayUnlock, OpenPopup,
                 Unlock);
BACKLINE_MEMBERS(CollectablePopupViewModel, PieceCount);
BACKLINE_MEMBERS(CollectablesCollectionViewModel, Collectables, CollectionIsEmpty);
BACKLINE_VIEW(CollectablePopupView, View<CollectablePopupViewModel>);
BACKLINE_VIEW(CollectablesCollectionView, View<CollectablesCollectionViewModel>);

bool HasUnseenCollectablePiece(const UserReadGuard& user) {
    return std::ranges::any_of(user.Collectables().Collectables(), [](const Collectable& collectable) {
        return Resolve<ILocalSettings>().GetCollectableBreadcrumb(collectable.Id);
    });
}

void CollectableInfoViewModel::Show(const Collectable& collectable) {
    const CollectableDescription& description = Describe(collectable);
    ID.Set(collectable.Id);
    Quantity.Set(collectable.Quantity);
    LocalizedName.SetLocalized(description.NameKey);
    LocalizedDescription.SetLocalized(description.DescriptionKey);
    Type.Set(static_cast<int>(description.Type));
    FormattedQuantity.Set(Format("{0}/{1}", collectable.Quantity, PiecesNeeded(collectable)));
    NormalizedProgress.Set(Progress(collectable));
    IsUnlocked.Set(collectable.IsUnlocked);
}

void CollectableViewModel::Set(const Collectable& collectable) {
    _collectable = collectable;
    Show(collectable);
    const CollectableState state = collectable.GetState();
    PieceCountIndex.Set(static_cast<int>(Describe(collectable).PieceCount));
    PieceCountActual.Set(PiecesNeeded(collectable));
    State.Set(static_cast<int>(state));
    // A card that can be unlocked keeps its mark even after its breadcrumb is cleared, until its
    // state moves on.
    HasUpdate.Set(state == CollectableState::Unlockable ||
                  Resolve<ILocalSettings>().GetCollectableBreadcrumb(collectable.Id));
}

void CollectableViewModel::OpenPopup() const {
    Resolve<IPopups>().Open(PopupType::CollectablePopup, CollectablePopupState{_collectable});
}

void CollectableViewModel::Unlock() {
    // Nothing here changes the card's own data; the new state arrives through Refresh, once
    // CollectableUpdated names this id.
    RunCmd<UnlockCollectableCmd>(_collectable.Id);
    PlayUnlock.Set();
}

void CollectableViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Collectables().CollectableUpdated, [this](int id) { return id == _collectable.Id; });
}

void CollectableViewModel::Refresh(const UserReadGuard& user) {
    // If the user has no collectable with this id, the card keeps what it last showed.
    if (const auto current = user.Collectables().CollectableById(_collectable.Id))
        Set(*current);
}

void CollectablePopupViewModel::Initialize(const UserReadGuard&) {
    Show(CurrentState.Collectable);
    PieceCount.Set(PiecesNeeded(CurrentState.Collectable));
}

bool CollectablesCollectionViewModel::CompareCollectables(const Collectable& x, const Collectable& y) {
    // Tuples compare from left to right, so share matters only between equal states and types. Of
    // two in progress at 3/10 and 5/10, the second ranks higher and is listed first. On equal
    // shares the negated id decides: -4 is greater than -7, so id 4 precedes id 7.
    const auto rank = [](const Collectable& collectable) {
        const CollectableState state = collectable.GetState();
        const float share = state == CollectableState::InProgress ? Progress(collectable) : 0;
        return std::tuple(state, Describe(collectable).Type, share, -collectable.Id);
    };
    // The comparison must stay strict, since sorting requires that an element never comes before
    // itself.
    return rank(x) > rank(y);
}

void CollectablesCollectionViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Collectables().ObserveProperties(CollectablesMember::Collectables));
}

void CollectablesCollectionViewModel::Refresh(const UserReadGuard& user) {
    auto collectables = user.Collectables().Collectables();
    std::ranges::sort(collectables, CompareCollectables);
    Collectables.Set(collectables);
    CollectionIsEmpty.Set(collectables.empty());
}

// The marks are cleared on leaving, so they stay visible while the gallery is open. The write
// guard is taken, and observers told, once for the whole batch and only if a mark was actually
// cleared.
void CollectablesCollectionViewModel::OnDispose() {
    auto& settings = Resolve<ILocalSettings>();
    bool hadNews = false;
    for (const auto& card : Collectables.ToVector()) {
        if (settings.GetCollectableBreadcrumb(card->ID.Value())) {
            settings.UnsetCollectableBreadcrumb(card->ID.Value());
            hadNews = true;
        }
    }
    if (hadNews)
        AppModel::WriteUser().Collectables().BreadcrumbUpdated.OnNext({});
}

} // namespace backline
