/*
 * Looks up a signal by name and invokes the event of the first reaction that matches; a signal
 * without a reaction is passed over in silence.
 */
#include "platform/animation/SignalReceiver.h"

namespace backline {

BACKLINE_MEMBERS(SignalReceiver, Reactions);

const SignalReceiver::Reaction* SignalReceiver::Find(std::string_view signal) const {
    const auto reaction = std::ranges::find(Reactions, signal, &Reaction::Signal);
    return reaction == Reactions.end() ? nullptr : &*reaction;
}

void SignalReceiver::Receive(std::string_view signal) const {
    if (const Reaction* reaction = Find(signal); reaction && reaction->Do)
        reaction->Do->Invoke();
}

} // namespace backline
