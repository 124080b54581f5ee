/*
 * Keeps energy, currencies and the countdown to the next energy point up to date. A change in the
 * inventory leads to Refresh, which rewrites all of them and runs the tick only while energy is
 * below the cap. In between, OnNormalize moves just the countdown, and asks for a full Refresh
 * once the next point has changed. The gacha bar adds its tickets on top of this.
 */
#include "ui/resourcebar/ResourceBarViewModel.h"

#include "core/localization/ILocalizer.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "ui/resourcebar/Formatters.h"
#include "ui/views/View.h"

namespace backline {

using CurrencyHelper::FormatCurrency;

BACKLINE_MEMBERS(ResourceBarViewModel, Energy, Unity, Gem, ShowEnergyTimer, NextEnergyTimeRemaining);
BACKLINE_MEMBERS(GachaResourceBarViewModel, GachaTickets, GachaTicketImage);
BACKLINE_VIEW(ResourceBarView, View<ResourceBarViewModel>);
BACKLINE_VIEW(GachaResourceBarView, View<GachaResourceBarViewModel>);

void ResourceBarViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::Currency));
}

void ResourceBarViewModel::Refresh(const UserReadGuard& user) {
    const auto& inventory = user.Inventory();
    const int amount = inventory.CurrentEnergyAmount();
    const int cap = StaticData::Instance().EnergySystemInfo.MaxEnergyForRegen;
    Energy.Set(fmt::format("{}/{}", FormatCurrency(amount), cap));
    Unity.Set(FormatCurrency(inventory.Currency().Unity));
    Gem.Set(FormatCurrency(inventory.Currency().Gems));
    ShowEnergyTimer.Set(amount < cap);

    // Without a next point the tick would ask for a refresh, and the refresh for a tick, without end.
    const auto nextPoint = inventory.GetTimeForNextEnergyPoint();
    // Without a next point the server's present time stands in, which shows a countdown of zero.
    if (amount < cap)
        ShowTimeUntil(nextPoint.value_or(AppModel::ServerTime()));
    // Both conditions matter: at or above the cap there is nothing to count down, and the tick
    // stops.
    if (amount < cap && nextPoint)
        StartNormalize(1000);
    else
        StopNormalize();
}

void ResourceBarViewModel::OnNormalize(const UserReadGuard& user) {
    const auto nextPoint = user.Inventory().GetTimeForNextEnergyPoint();
    // The same point as last time means that only the remaining time has moved. A different one,
    // or none, means the energy itself may have changed, so everything is rebuilt.
    if (nextPoint && nextPoint->UnixSeconds() == _previousEnergyPointTimer.UnixSeconds())
        ShowTimeUntil(*nextPoint);
    else
        MarkAsDirty();
}

void ResourceBarViewModel::ShowTimeUntil(DateTime nextPoint) {
    // Remembered with each text shown, since the next tick compares against it.
    _previousEnergyPointTimer = nextPoint;
    NextEnergyTimeRemaining.Set(TimerHelper::FormatTime(nextPoint - AppModel::ServerTime(), Resolve<ILocalizer>()));
}

void GachaResourceBarViewModel::Set(const GachaCategory* category) {
    // A null category clears both the ticket and its image.
    _ticketId = category ? category->TicketId : "";
    GachaTicketImage.Set(category ? category->TicketImage : "", true);
    // The inventory has not changed, so its subscription would not bring the new ticket's amount.
    MarkAsDirty();
}

void GachaResourceBarViewModel::Subscribe(const UserReadGuard& user) {
    // The base watches the currencies, and without this call energy and gems would no longer
    // follow the inventory.
    Base::Subscribe(user);
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::GachaTickets));
}

void GachaResourceBarViewModel::Refresh(const UserReadGuard& user) {
    Base::Refresh(user);
    GachaTickets.Set(FormatCurrency(user.Inventory().GachaTicketAmount(_ticketId)));
}

} // namespace backline
