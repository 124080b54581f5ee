#pragma once

#include "model/commands/CmdBase.h"
#include "model/contracts/Settings.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

/// The variant of a command that suits this device. Throws OutOfRange on any other platform.
template <class AndroidCmd, class IOsCmd, class... Args>
CmdPtr MakeCmdForPlatform(const Args&... arguments) {
    switch (Resolve<ISettings>().Platform()) {
    case DevicePlatform::Android:
        return MakeCmd<AndroidCmd>(arguments...);
    case DevicePlatform::iOS:
        return MakeCmd<IOsCmd>(arguments...);
    default:
        Throw(ExceptionType::OutOfRange, "Current platform is not supported");
    }
}

} // namespace backline
