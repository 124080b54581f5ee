/*
 * Gathers attributes and breadcrumbs under one mutex, and joins them with an exception into a
 * journal entry when Report is called. Reporting clears neither, so later reports carry them too.
 */
#include "platform/sdk/CrashReports.h"

#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"

namespace backline::sdk {
namespace {

constexpr std::size_t MaxBreadcrumbs = 64;
constexpr std::size_t MaxBreadcrumbLength = 1024;

} // namespace

Fault& CrashReports::DependencyFault() {
    return RunGlobal<Fault>();
}

void CrashReports::CheckDependencies(std::function<void(bool)> done) {
    Scheduler::Post(std::bind_front(std::move(done), !DependencyFault().Take()));
}

void CrashReports::SetAttribute(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(_mutex);
    _attributes[key] = value;
}

void CrashReports::AddBreadcrumb(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    // At 64 the oldest goes, before the new one is added.
    if (_breadcrumbs.size() == MaxBreadcrumbs)
        _breadcrumbs.pop_front();
    _breadcrumbs.emplace_back(text.substr(0, MaxBreadcrumbLength));
}

void CrashReports::Report(const Exception& exception) {
    const std::scoped_lock lock(_mutex);
    // A copy, so the exception and breadcrumbs of this report do not become attributes of the
    // next.
    auto fields = _attributes;
    fields["exception"] = exception.ToString();
    if (!_breadcrumbs.empty())
        fields["breadcrumbs"] = fmt::to_string(fmt::join(_breadcrumbs, "\n"));
    _journal.Write("report", std::move(fields));
}

} // namespace backline::sdk
