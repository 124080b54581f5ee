#pragma once

#include "model/client/PlayerDataCmd.h"

// The player's one-way flags.

namespace backline {

class MarkAsNotNewPlayerCmd : public PlayerDataCmd {
public:
    void Execute() override;
};

/// Waits until the player has agreed to the terms. It reports finishing before ok, so that the loading screen is
/// itself again before the start-up moves on.
class ShowLicenseAgreementCmd : public CmdBase {
public:
    /// What the popup is opened with.
    struct State {
        std::function<void()> OnConfirmButtonClickedCallback;
    };

    void Execute() override;
};

/// The account's flag follows at the next login.
class RecordIfPlayerHasAgreedLicenseCmd : public PlayerDataCmd {
public:
    void Execute() override;
};

class RecordIfPlayerHasReviewedCmd : public PlayerDataCmd {
public:
    void Execute() override;

protected:
    void OnWritten() override;
};

} // namespace backline
