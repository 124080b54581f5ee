/*
 * Formats log calls into lines and passes errors on to the crash services. The factory makes and
 * keeps the loggers, and they read its output switch, level and services through a reference, so a
 * change to the switch or the level also reaches loggers that were handed out earlier.
 */
#include "ui/logging/EngineLogFactory.h"

#include "core/services/IBacktrace.h"
#include "core/services/IFirebase.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"

namespace backline {
namespace {

std::string_view LevelWord(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warn:
        return "WARN";
    case LogLevel::Error:
        return "ERROR";
    case LogLevel::Fatal:
        return "FATAL";
    default:
        return "DEBUG";
    }
}

} // namespace

bool EngineLogImpl::IsEnabled(LogLevel level) const {
    return level >= _factory.Level;
}

void EngineLogImpl::Write(LogLevel level, std::string_view message, const Exception* exception) {
    // An error's exception goes to the reports, and stays out of its line.
    const auto line = exception && level != LogLevel::Error
                          ? Format(fmt::format("{0} Exception:{1}", message, exception->ToString()), level)
                          : Format(message, level);
    if (_factory.InEngine)
        Console::Write(level, line);
    else
        fmt::print("{}\n", line);
    // Comes before the report, so that the line is already among the breadcrumbs when the
    // exception is sent.
    _factory.Firebase->AddBreadcrumbs(line);

    // An error without an exception is reported as one made from its message; a fatal without one
    // stays a line and a breadcrumb.
    if (level == LogLevel::Error || (level == LogLevel::Fatal && exception)) {
        const auto reported = exception ? *exception : Exception(std::string(message));
        _factory.Firebase->ReportException(reported);
        _factory.Backtrace->ReportException(reported);
    }
}

std::string EngineLogImpl::Format(std::string_view message, LogLevel level) const {
    return backline::Format("{0:yyyy-MM-dd HH:mm:ss.fff} [{1}] {2} - {3}", Clock::UtcNow().ToLocal(), LevelWord(level),
                            _name, message);
}

EngineLogImpl& EngineLogFactory::GetLogger(std::string_view name) {
    // A known name gives back its existing logger. Map nodes do not move, so references stay valid
    // as others are added.
    return _repositories.try_emplace(std::string(name), std::string(name), *this).first->second;
}

} // namespace backline
