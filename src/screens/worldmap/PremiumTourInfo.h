#pragma once

#include "ui/navigation/WorldMapState.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// The city belongs to a premium tour that the player does not own.
bool IsUnbought(const UserReadGuard& user, const SagaMapNode& node);

/// The offer on the card of such a city.
class SagaMapNodePremiumTourInfoViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty CityName;
    IntProperty UnlockOrder;
    IntProperty TourType;

    void Set(const NodeData& data);
    void ShowPurchaseForm() const;

private:
    std::string _playfabPurchaseId;
};

} // namespace backline
