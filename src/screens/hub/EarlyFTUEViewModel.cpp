/*
 * Asks the player to agree to the licence and passes the answer to Clicked. A yes is stored as the
 * registered-player flag in the local settings, and a restart is a message that asks for a login
 * by device id. MarkAsCompleted and Restart are also exposed to the view, so either can be run
 * without the dialog.
 */
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "platform/base/Log.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"EarlyFTUEViewModel"};

} // namespace

/// The early agreement screen: either answer restarts the game, and a yes is remembered.
class EarlyFTUEViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    void ShowTestPopup() {
        Resolve<IDialog>().Show("Agreement", "Do you agree the licence?", DialogButtons::Yes | DialogButtons::No,
                                Guard([this](DialogButtons button) { Clicked(button); }));
    }

    void MarkAsCompleted() const { Resolve<ILocalSettings>().SetRegisteredPlayer(true); }
    void Restart() const { RequestRestart::Send(LoginMethod::DeviceId); }

private:
    void Clicked(DialogButtons button) const {
        Log.Info("Button clicked: {}", EnumName(button));
        // The flag is written before the restart is requested, so the request cannot overtake it.
        if (button == DialogButtons::Yes)
            MarkAsCompleted();
        if (HasFlag(button, DialogButtons::Yes | DialogButtons::No))
            Restart();
    }
};
BACKLINE_MEMBERS(EarlyFTUEViewModel, ShowTestPopup, MarkAsCompleted, Restart);
BACKLINE_VIEW(EarlyFTUEView, View<EarlyFTUEViewModel>);

} // namespace backline
