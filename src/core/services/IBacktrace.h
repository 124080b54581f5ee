#pragma once

#include "platform/base/Exception.h"

namespace backline {

/// Crash reports with attributes. Any thread may report.
class IBacktrace {
public:
    virtual ~IBacktrace() = default;

    virtual void ReportException(const Exception& exception) = 0;
    virtual void AddAtrribute(const std::string& attrKey, const std::string& attrVal) = 0;
};

} // namespace backline
