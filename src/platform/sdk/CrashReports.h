#pragma once

#include "platform/base/Exception.h"
#include "platform/sdk/Fault.h"
#include "platform/sdk/Journal.h"

#include <deque>
#include <functional>
#include <mutex>

namespace backline::sdk {

/// Writes reports, each with the attributes and the latest breadcrumbs, to a journal. Thread-safe.
class CrashReports {
public:
    static Fault& DependencyFault();
    /// Answers in a later frame whether the device can report at all.
    static void CheckDependencies(std::function<void(bool available)> done);

    explicit CrashReports(std::string_view journal) : _journal(journal) {}

    void SetAttribute(const std::string& key, const std::string& value);
    void AddBreadcrumb(std::string_view text);
    void Report(const Exception& exception);

private:
    Journal _journal;
    std::mutex _mutex;
    Fields _attributes;
    std::deque<std::string> _breadcrumbs;
};

} // namespace backline::sdk
