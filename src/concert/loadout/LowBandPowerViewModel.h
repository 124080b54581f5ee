#pragma once

#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// Each may be empty.
struct LowBandPowerState {
    std::function<void()> ContinueCallback;
    std::function<void()> GoGachaCallback;
    std::function<void()> GoUpgradeCallback;
};

/// Warns that the band is weaker than the concert asks for.
class LowBandPowerViewModel : public UiViewModelWithState<LowBandPowerState> {
    BACKLINE_TYPE(UiViewModel);

public:
    BoolProperty DontAskAgain;
    /// True the first time, when the player is to learn of upgrades.
    BoolProperty RestrictToUpgradeOnly;

    void Continue() { SaveAndClose(CurrentState.ContinueCallback); }
    void GoUpgrade() { SaveAndClose(CurrentState.GoUpgradeCallback); }
    void GoGacha() { SaveAndClose(CurrentState.GoGachaCallback); }
    void Return() { SaveAndClose({}); }

protected:
    void Initialize(const UserReadGuard&) override;

private:
    void SaveAndClose(const std::function<void()>& next);
};

} // namespace backline
