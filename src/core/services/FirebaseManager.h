/*
 * Holds the crash reporter together with two independent switches: one opened by the dependency
 * check that Init starts, the other set by the caller for analytics.
 */
#pragma once

#include "core/services/IFirebase.h"
#include "platform/reactive/Subscription.h"
#include "platform/sdk/CrashReports.h"

#include <atomic>

namespace backline {

/// Drops every crash-report call until its dependency check has succeeded; analytics work regardless.
class FirebaseManager final : public IFirebase {
public:
    void Init();

    void ReportException(const Exception& exception) override;
    // The user id is an ordinary attribute, so it too is dropped when set before the check has
    // succeeded.
    void SetUserId(const std::string& uid) override { SetCustomKey("userId", uid); }
    void AddBreadcrumbs(std::string_view breadcrumb) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectsAnalytics = enabled; }
    void LogPurchase(const std::string& transactionId, const std::string& currencyCode, double price) override;

private:
    sdk::CrashReports _reports{"crash-reports"};
    // Atomic because any thread may report while the check's callback sets it.
    std::atomic<bool> _isInitialized = false;
    bool _collectsAnalytics = true;
    Lifetime _lifetime;
};

} // namespace backline
