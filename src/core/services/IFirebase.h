/*
 * Defines what the game can send to crash reporting and analytics, plus an exception type for
 * trying out the reports. Callers depend on this interface alone, so reporting code needs no
 * knowledge of the SDK behind it.
 */
#pragma once

#include "platform/base/Exception.h"

namespace backline {

/// Crash reports and analytics. Any thread may report and add breadcrumbs.
class IFirebase {
public:
    virtual ~IFirebase() = default;

    virtual void ReportException(const Exception& exception) = 0;
    virtual void SetUserId(const std::string& uid) = 0;
    virtual void AddBreadcrumbs(std::string_view breadcrumb) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogPurchase(const std::string& transactionId, const std::string& currencyCode, double price) = 0;
};

/// A simulated crash.
struct CrashlyticsException : Exception {
    explicit CrashlyticsException(const std::string& message = "Simulated crash") : Exception(message) {}
    // Keeps only the text of the inner exception: "Save failed" with an inner "disk full" becomes
    // "Save failed: disk full".
    CrashlyticsException(const std::string& message, const std::exception& inner)
        : Exception(message + ": " + inner.what()) {}
};

} // namespace backline
