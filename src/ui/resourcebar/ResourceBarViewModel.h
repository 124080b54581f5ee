#pragma once

#include "platform/base/DateTime.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

struct GachaCategory;

/// Energy with its countdown, the soft currency and gems, at the top right of the main screens.
class ResourceBarViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Energy;
    StringProperty Unity;
    StringProperty Gem;
    BoolProperty ShowEnergyTimer;
    StringProperty NextEnergyTimeRemaining;

protected:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;
    void OnNormalize(const UserReadGuard& user) override;

private:
    void ShowTimeUntil(DateTime nextPoint);

    DateTime _previousEnergyPointTimer;
};

/// Adds the tickets of one gacha category.
class GachaResourceBarViewModel : public ResourceBarViewModel {
    BACKLINE_TYPE(ResourceBarViewModel);

public:
    StringProperty GachaTickets;
    StringProperty GachaTicketImage;

    /// Null for none.
    void Set(const GachaCategory* category);

protected:
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    std::string _ticketId;
};

} // namespace backline
