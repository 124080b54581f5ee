#pragma once

#include "platform/base/Exception.h"

#include <functional>

namespace backline {

/// Where a load reports: progress while it runs, then exactly one of `Done` and `Failed`, never inside the call that
/// started it. Any of the three may be absent. Once the load's subscription has ended, none is called.
template <class Result, class Report = float>
struct ProgressResult {
    std::function<void(const Result&)> Done;
    std::function<void(const Exception&)> Failed;
    std::function<void(const Report&)> Progressed;

    // A listener's own failure is no failure of the load.
    void SetResult(const Result& result) const { Call(Done, result); }
    void SetException(const std::exception& error) const { Call(Failed, Exception::From(error)); }
    void UpdateProgress(const Report& report) const { Call(Progressed, report); }

private:
    static void Call(const auto& callback, const auto& argument) {
        if (callback)
            RunIsolated([&] { callback(argument); });
    }
};

} // namespace backline
