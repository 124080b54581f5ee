#pragma once

#include "platform/base/Exception.h"
#include "platform/sdk/Journal.h"

#include <deque>
#include <mutex>

namespace backline::sdk {

/// Writes reports, each with the attributes and the latest breadcrumbs, to a journal. Thread-safe.
class CrashReports {
public:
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
