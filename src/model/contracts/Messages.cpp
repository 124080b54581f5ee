/*
 * Builds each message from its arguments and publishes it on the MessageBroker, so that senders
 * need not know who listens.
 */
#include "model/contracts/Messages.h"

#include "platform/reactive/MessageBroker.h"

namespace backline {

void RequestRestart::Send(backline::LoginMethod loginMethod) {
    MessageBroker::Publish(RequestRestart{loginMethod});
}

void ErrorReceived::Send(backline::ErrorType errorType, backline::Exception exception, backline::DialogButtons buttons,
                         Callback callback) {
    // Replaced by one that does nothing, so that a receiver can call CallBack without testing it
    // first.
    if (!callback)
        callback = [](backline::DialogButtons) {};
    MessageBroker::Publish(ErrorReceived{errorType, std::move(exception), buttons, std::move(callback)});
}

void OverlayStatusChanged::Send(OverlayStatus status) {
    MessageBroker::Publish(OverlayStatusChanged{status});
}

} // namespace backline
