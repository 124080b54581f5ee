/*
 * Holds back crash reports until a dependency check has answered, and writes purchases to an
 * analytics journal. Init starts the check, its callback sets _isInitialized, and the report,
 * breadcrumb and key methods read that flag on each call. Purchases obey a separate switch, so a
 * failed check does not stop them.
 */
#include "core/services/FirebaseManager.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"FirebaseManager"};

} // namespace

void FirebaseManager::Init() {
    // A failed check leaves the flag false, so a later Init starts another one; after a success
    // Init does nothing.
    if (_isInitialized)
        return;
    Log.Info("Start checking Firebase component...");
    sdk::CrashReports::CheckDependencies(_lifetime.Guard([this](bool available) {
        if (!available) {
            Log.Error("Initialize failed! crash reporting maybe unavailable.");
            return;
        }
        Log.Info("Firebase initialized");
        _isInitialized = true;
    }));
}

void FirebaseManager::ReportException(const Exception& exception) {
    if (_isInitialized)
        _reports.Report(exception);
}

void FirebaseManager::AddBreadcrumbs(std::string_view breadcrumb) {
    if (_isInitialized)
        _reports.AddBreadcrumb(breadcrumb);
}

// Nothing is queued: a key set before the check has succeeded is lost and must be set again
// afterwards.
void FirebaseManager::SetCustomKey(const std::string& key, const std::string& value) {
    if (_isInitialized)
        _reports.SetAttribute(key, value);
}

void FirebaseManager::LogPurchase(const std::string& transactionId, const std::string& currencyCode, double price) {
    if (_collectsAnalytics) {
        sdk::Journal("analytics")
            .Write("purchase",
                   {{"transaction_id", transactionId}, {"currency", currencyCode}, {"value", FormatValue(price)}});
    }
}

} // namespace backline
