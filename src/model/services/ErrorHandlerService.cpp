#include "model/services/ErrorHandlerService.h"

#include "core/helpers/Extensions.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "platform/base/DiskReserve.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/Preferences.h"

namespace backline {

void ErrorHandlerService::Subscribe(ServiceContainer& container) {
    _errors = MessageBroker::Receive<ErrorReceived>().Subscribe([this, &container](const ErrorReceived& error) {
        if (error.ErrorType != ErrorType::GameEvent)
            return;
        auto& errors = container.Resolve<IErrors>();
        const bool isNoRoom = error.Exception.Type() == ExceptionType::DiskFull;
        if (!isNoRoom)
            return errors.Show(error.Exception.Message(), error.DialogButtons, error.CallBack);
        // Whatever failed for want of room, on this side or the backend's, the player is told so in their language,
        // and once is enough for all that fail while it is up, unless one offers a choice.
        if (_showsNoRoom && !errors.AllErrorsClosed() && error.DialogButtons == DialogButtons::OK)
            return SafeInvoke(error.CallBack, DialogButtons::OK);
        _showsNoRoom = true;
        const auto closed = [this, callback = error.CallBack](DialogButtons answer) {
            _showsNoRoom = false;
            SafeInvoke(callback, answer);
        };
        errors.Show(container.Resolve<ILocalizer>().Get("PU_DiskFull"), error.DialogButtons, closed);
    });
    // What was saved with the room held back on the disk is safe, and the player is told that there is no more.
    DiskReserve::WhenGivenUp([] {
        Scheduler::Post(
            [] { ErrorReceived::Send(ErrorType::GameEvent, Exception(ExceptionType::DiskFull, "The disk is full")); });
    });
    _unsavedPreferences = MessageBroker::Receive<sdk::PreferencesNotSaved>().Subscribe(
        [](const sdk::PreferencesNotSaved& unsaved) { ErrorReceived::Send(ErrorType::GameEvent, unsaved.Failure); });
}

} // namespace backline
