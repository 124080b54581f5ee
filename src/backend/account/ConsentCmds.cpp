/*
 * Writes the player's one-way marks to the backend, each a key with the value "1", and holds the
 * start-up at the license popup until the player agrees. At login it is the presence of these keys
 * that counts, not their value.
 */
#include "backend/account/ConsentCmds.h"

#include "model/client/PlayerDataKeys.h"
#include "model/contracts/Navigation.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

void MarkAsNotNewPlayerCmd::Execute() {
    Write(PlayerDataKey::NotNewPlayer, "1", "Successfully marked as not a new player.",
          "Cannot mark player as not a new player.");
}

void ShowLicenseAgreementCmd::Execute() {
    Notifier.OnStarting();
    // Both paths end in this one step: it runs at once for a player who has agreed before, and
    // otherwise waits in the popup's state as the confirm callback.
    const auto proceed = Step([this] {
        Notifier.OnFinishingEarly();
        Succeed();
    });
    const bool hasAgreed = AppModel::ReadUser().Account().IsPlayerAgreedTheLicense;
    if (hasAgreed)
        proceed();
    else
        Resolve<IPopups>().Open(PopupType::LicenseAgreementPopup, State{proceed});
}

void RecordIfPlayerHasAgreedLicenseCmd::Execute() {
    Write(PlayerDataKey::PlayerHasAgreedLicense, "1", "Successfully marked a player accepted license agreement",
          "Cannot mark a player accepted license agreement.");
}

void RecordIfPlayerHasReviewedCmd::Execute() {
    Write(PlayerDataKey::PlayerHasReviewed, "1", "Successfully marked a player reviewed the app",
          "Cannot mark a player reviewed the app.");
}

// Login reads this mark from the backend, so the flag is also set in memory here; otherwise
// ShowRatingsPrompt would not see the review until the next login.
void RecordIfPlayerHasReviewedCmd::OnWritten() {
    AppModel::WriteUser().Account().HasPlayerReviewed = true;
}

} // namespace backline
