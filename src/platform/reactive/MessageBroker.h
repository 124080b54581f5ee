#pragma once

#include "platform/base/Global.h"
#include "platform/reactive/Observable.h"

/// Application-wide messages by type, delivered inside `Publish`, on the main thread.
namespace backline::MessageBroker {

template <class Message>
void Publish(const Message& message) {
    RunGlobal<Subject<Message>>().OnNext(message);
}

template <class Message>
const Observable<Message>& Receive() {
    return RunGlobal<Subject<Message>>();
}

} // namespace backline::MessageBroker
