/*
 * Fills the warning from the local settings and writes the player's answers back when it closes.
 * The four buttons share SaveAndClose and differ only in the callback that they hand it.
 */
#include "concert/loadout/LowBandPowerViewModel.h"

#include "model/contracts/ILocalSettings.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(LowBandPowerViewModel, DontAskAgain, RestrictToUpgradeOnly, Continue, GoUpgrade, GoGacha, Return);
BACKLINE_VIEW(LowBandPowerView, View<LowBandPowerViewModel>);

void LowBandPowerViewModel::Initialize(const UserReadGuard&) {
    const auto& settings = Resolve<ILocalSettings>();
    DontAskAgain.Set(settings.DontAskAgainAboutLowBandPower());
    RestrictToUpgradeOnly.Set(!settings.HasSeenLowBandPowerPopup());
}

void LowBandPowerViewModel::SaveAndClose(const std::function<void()>& next) {
    auto& settings = Resolve<ILocalSettings>();
    settings.SetDontAskAgainAboutLowBandPower(DontAskAgain.Value());
    // Set on the way out whichever button was pressed, Return included, so RestrictToUpgradeOnly
    // is true only until the popup has once been answered.
    settings.SetHasSeenLowBandPowerPopup(true);
    Close();
    if (next)
        next();
}

} // namespace backline
