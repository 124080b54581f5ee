/*
 * Fills two popups about a resource from their states: one asks before spending, the other only
 * tells of a shortage. Refresh resolves the localization keys of the state into the bound texts.
 * Confirm and Cancel both end in CloseWith, which runs the matching callback and then closes.
 */
#include "ui/popups/ResourcePopups.h"

#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(ConfirmResourceSpendPopupViewModel, ResourceAmount, ResourceType, TitleString, MessageString,
                 ConfirmButtonString, CancelButtonString, Confirm, Cancel);
BACKLINE_MEMBERS(InsufficientResourcePopupViewModel, ResourceType, TitleString, MessageString);
BACKLINE_VIEW(ConfirmResourceSpendPopupView, View<ConfirmResourceSpendPopupViewModel>);
BACKLINE_VIEW(InsufficientResourcePopupView, View<InsufficientResourcePopupViewModel>);

void ConfirmResourceSpendPopupViewModel::Refresh(const UserReadGuard&) {
    ResourceAmount.Set(CurrentState.ResourceCost);
    // The template binds to a plain number, so the enum is passed on by its underlying value.
    ResourceType.Set(static_cast<int>(CurrentState.ResourceType));
    TitleString.SetLocalized(CurrentState.TitleStringId);
    MessageString.SetLocalized(CurrentState.MessageStringId);
    ConfirmButtonString.SetLocalized(CurrentState.ConfirmButtonStringId);
    CancelButtonString.SetLocalized(CurrentState.CancelButtonStringId);
}

void ConfirmResourceSpendPopupViewModel::CloseWith(const std::function<void()>& callback) {
    // Calling an empty std::function would throw, so a button without a callback just closes the
    // popup.
    if (callback)
        callback();
    Close();
}

void InsufficientResourcePopupViewModel::Refresh(const UserReadGuard&) {
    ResourceType.Set(static_cast<int>(CurrentState.ResourceType));
    TitleString.SetLocalized(CurrentState.TitleStringId);
    MessageString.SetLocalized(CurrentState.MessageStringId);
}

} // namespace backline
