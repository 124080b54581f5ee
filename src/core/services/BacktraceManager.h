/*
 * Forwards exceptions and attributes to one crash report client, which the manager owns and which
 * exists before `Init` is called.
 */
#pragma once

#include "core/services/IBacktrace.h"
#include "platform/sdk/CrashReports.h"

namespace backline {

class BacktraceManager final : public IBacktrace {
public:
    void Init();

    void ReportException(const Exception& exception) override { _client.Report(exception); }
    void AddAtrribute(const std::string& attrKey, const std::string& attrVal) override;

private:
    sdk::CrashReports _client{"error-reports"};
};

} // namespace backline
