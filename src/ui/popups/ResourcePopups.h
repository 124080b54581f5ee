/*
 * Holds what two resource popups are opened with and what their templates bind to. The caller
 * fills a state, and the view model reads it as CurrentState and copies it into its properties on
 * Refresh.
 */
#pragma once

#include "model/data/Enums.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// The texts are localization keys.
struct ConfirmResourceSpendState {
    std::string TitleStringId;
    std::string MessageStringId;
    std::string ConfirmButtonStringId;
    // The one text with a default; the other keys are empty unless the caller sets them.
    std::string CancelButtonStringId = "Generic_Cancel";
    int ResourceCost = 0;
    ItemType ResourceType{};
    /// Both may be empty. Dismissing the popup calls neither.
    std::function<void()> OnConfirmClickedCallback;
    std::function<void()> OnCancelClickedCallback;
};

class ConfirmResourceSpendPopupViewModel : public UiViewModelWithState<ConfirmResourceSpendState> {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty ResourceAmount;
    IntProperty ResourceType;
    StringProperty TitleString;
    StringProperty MessageString;
    StringProperty ConfirmButtonString;
    StringProperty CancelButtonString;

    // The popup spends nothing itself: whatever the confirmation is to set off belongs in the
    // callback.
    void Confirm() { CloseWith(CurrentState.OnConfirmClickedCallback); }
    void Cancel() { CloseWith(CurrentState.OnCancelClickedCallback); }

protected:
    void Refresh(const UserReadGuard&) override;

private:
    // Shared by both buttons, which differ only in the callback that runs before the popup closes.
    void CloseWith(const std::function<void()>& callback);
};

// It carries no callbacks, since this popup only informs and has no answer to report.
struct InsufficientResourceState {
    std::string TitleStringId;
    std::string MessageStringId;
    ItemType ResourceType{};
};

class InsufficientResourcePopupViewModel : public UiViewModelWithState<InsufficientResourceState> {
    BACKLINE_TYPE(UiViewModel);

public:
    IntProperty ResourceType;
    StringProperty TitleString;
    StringProperty MessageString;

protected:
    void Refresh(const UserReadGuard&) override;
};

} // namespace backline
