#pragma once

#include "platform/reactive/Event.h"

#include <string>

namespace backline {

/// Carries the error's message.
using ReviewError = Event<std::string>;

/// Asks the player to rate the game in the store.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    virtual void Init() = 0;
    virtual void TriggerReview() = 0;

    ReviewError ReviewErrorEvent;
};

} // namespace backline
