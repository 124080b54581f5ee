#pragma once

#include "core/AppPause.h"
#include "model/contracts/Screens.h"
#include "model/data/Enums.h"
#include "platform/base/Exception.h"

#include <functional>

// What travels on the `MessageBroker`.

namespace backline {

/// Closes every screen and starts again from the loading screen.
struct RequestRestart {
    backline::LoginMethod LoginMethod{};

    static void Send(backline::LoginMethod loginMethod);
};

enum class ErrorType { None, Billing, GameEvent };
BACKLINE_ENUM(ErrorType, None, Billing, GameEvent)

/// An error for the player, who is shown the exception's message if the type is `GameEvent`.
struct ErrorReceived {
    using Callback = std::function<void(backline::DialogButtons)>;

    backline::ErrorType ErrorType{};
    backline::Exception Exception;
    backline::DialogButtons DialogButtons{};
    Callback CallBack;

    static void Send(backline::ErrorType errorType, backline::Exception exception,
                     backline::DialogButtons buttons = backline::DialogButtons::OK, Callback callback = {});
};

enum class OverlayStatus { Visible, Hidden };
BACKLINE_ENUM(OverlayStatus, Visible, Hidden)

/// Blocks or frees the interface as backend calls pile up and drain.
struct OverlayStatusChanged {
    OverlayStatus Status{};

    static void Send(OverlayStatus status);
};

/// A song's singing marker has passed.
struct PerformerSingingState {
    CharacterRole Role{};
    bool IsSinging = false;
};

} // namespace backline
