#pragma once

#include "model/user/Collectables.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// Whether any collectable has gained a piece since the player last saw the gallery.
bool HasUnseenCollectablePiece(const UserReadGuard& user);

/// What a collectable's card and its popup both show.
class CollectableInfoViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty ID;
    IntProperty Quantity;
    StringProperty LocalizedName;
    StringProperty LocalizedDescription;
    IntProperty Type;
    StringProperty FormattedQuantity;
    FloatProperty NormalizedProgress;
    BoolProperty IsUnlocked;

protected:
    void Show(const Collectable& collectable);
};

/// A card of the collection. It follows its collectable by itself, so that unlocking one does not move it.
class CollectableViewModel : public CollectableInfoViewModel {
    BACKLINE_TYPE(CollectableInfoViewModel);

public:
    IntProperty PieceCountIndex;
    IntProperty PieceCountActual;
    IntProperty State;
    BoolProperty HasUpdate;
    TriggerProperty PlayUnlock;

    void Set(const Collectable& collectable);
    void OpenPopup() const;
    void Unlock();

private:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

    Collectable _collectable;
};

struct CollectablePopupState {
    backline::Collectable Collectable;
};

class CollectablePopupViewModel : public WithState<CollectableInfoViewModel, CollectablePopupState> {
    BACKLINE_TYPE(CollectableInfoViewModel);

public:
    IntProperty PieceCount;

private:
    void Initialize(const UserReadGuard& user) override;
};

/// Every collectable. Leaving it counts as having seen their news.
class CollectablesCollectionViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<CollectableViewModel> Collectables;
    BoolProperty CollectionIsEmpty;

    /// Whether `x` is listed before `y`: the further along first, and a city's before a keepsake.
    static bool CompareCollectables(const Collectable& x, const Collectable& y);

private:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    void OnDispose() override;
};

} // namespace backline
