#pragma once

#include "screens/worldmap/PremiumTourInfo.h"
#include "screens/worldmap/StarChests.h"

#include <glm/vec2.hpp>

namespace backline {

/// One city of the world map: its pin, its card, and the celebration of new stars and unlocks.
class SagaMapNodeViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty NodeId;
    /// Latitude and longitude.
    ObservableProperty<glm::vec2> Coordinates;
    StringProperty CityName;
    StringProperty CityCardText;
    IntProperty UnlockOrder;
    IntProperty NodeOrder;
    IntProperty TourType;

    BoolProperty Selected;
    BoolProperty NavigationAvailable;
    TriggerProperty FocusOnCity;
    TriggerProperty ExitNode;

    IntProperty NodeStarsEarned;
    FloatProperty StarProgress;
    /// Also while the unlock has yet to be shown, as is `NextNodeLocked`.
    BoolProperty NodeLocked;
    /// What opens this city, while it is locked; and what opens the next.
    StringProperty UnlockHint;
    StringProperty NextNodeUnlockHint;
    StringProperty NextCityName;
    /// -1 in the last city.
    IntProperty NextNodeStarRequirement;
    BoolProperty NextNodeLocked;
    BoolProperty ShowNextNodeUnlockProgress;
    FloatProperty NextNodeUnlockProgress;
    TriggerProperty ShowNextNodeUnlock;
    TriggerProperty ShowCurrentNodeUnlock;
    BoolProperty ShowPremiumTourPurchaseInfo;

    std::shared_ptr<SagaMapNodeStarCollectablesViewModel> StarCollectables =
        MakeViewModel<SagaMapNodeStarCollectablesViewModel>();
    std::shared_ptr<SagaMapNodePremiumTourInfoViewModel> PremiumTourInfo =
        MakeViewModel<SagaMapNodePremiumTourInfoViewModel>();

    void Set(const NodeData& data);

    void NextCity();
    void PreviousCity();
    void GoToCity(int targetCityUnlockOrder);
    /// Comes here from the city that the map shows.
    void Visit() const;

    void SelectCity() const;
    /// The globe has arrived.
    void OpenSagaList();
    /// Passes `newNode`, a position in the map's list, to the callback at once.
    void CloseCity(const std::function<void(int)>& callback, int newNode);
    void ExitMap();
    void ExitAnimationFinished();
    void Deselect();

    /// The card calls this once for each new star that it has counted.
    void MarkStarSeen();
    void VerifyNodeUnlockPresentation();
    void MarkNodeUnlockSeen();
    void CheckToShowRatingsPrompt() const;

private:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    void RefreshNextCity(const UserReadGuard& user, const SagaMapNode& next, int totalStars);
    void RefreshUnseenUnlock();

    NodeData _data;
    int _starsToSee = 0;
    bool _shouldShowNextNodeUnlock = false;
    bool _shouldShowCurrentNodeUnlock = false;
};

} // namespace backline
