#pragma once

#include "platform/sdk/Fault.h"

#include <functional>

namespace backline::sdk {

/// The store's rating prompt: it is first requested, then launched. Like a real one, it never tells what came of it.
class Review {
public:
    using Callback = std::function<void(const std::optional<std::string>& errorCode)>;

    static Review& Instance();

    void RequestFlow(Callback done);
    void LaunchFlow(Callback done);

    struct {
        Fault Request, Launch;
    } Faults;
};

} // namespace backline::sdk
