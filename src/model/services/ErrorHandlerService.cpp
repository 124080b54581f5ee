#include "model/services/ErrorHandlerService.h"

#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "platform/reactive/MessageBroker.h"

namespace backline {

void ErrorHandlerService::Subscribe(ServiceContainer& container) {
    _errors = MessageBroker::Receive<ErrorReceived>().Subscribe([&container](const ErrorReceived& error) {
        if (error.ErrorType == ErrorType::GameEvent)
            container.Resolve<IErrors>().Show(error.Exception.Message(), error.DialogButtons, error.CallBack, true);
    });
}

} // namespace backline
