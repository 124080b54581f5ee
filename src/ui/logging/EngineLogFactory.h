#pragma once

#include "platform/base/Log.h"

#include <map>

namespace backline {

class EngineLogFactory;
class IBacktrace;
class IFirebase;

/// Turns each call into one line, for the console and as a breadcrumb, and reports errors to both crash services.
class EngineLogImpl final : public ILog {
public:
    EngineLogImpl(std::string name, const EngineLogFactory& factory) : _name(std::move(name)), _factory(factory) {}

    const std::string& Name() const { return _name; }
    /// Advice for callers that could skip some work: `Write` itself writes at every level.
    bool IsEnabled(LogLevel level) const;
    bool IsDebugEnabled() const { return IsEnabled(LogLevel::Debug); }
    bool IsInfoEnabled() const { return IsEnabled(LogLevel::Info); }
    bool IsWarnEnabled() const { return IsEnabled(LogLevel::Warn); }
    bool IsErrorEnabled() const { return IsEnabled(LogLevel::Error); }
    bool IsFatalEnabled() const { return IsEnabled(LogLevel::Fatal); }

    void Write(LogLevel level, std::string_view message, const Exception* exception) override;

private:
    std::string Format(std::string_view message, LogLevel level) const;

    std::string _name;
    const EngineLogFactory& _factory;
};

/// The game's logs. Install it with `SetLogFactory`.
class EngineLogFactory final : public ILogFactory {
public:
    EngineLogFactory(std::shared_ptr<IFirebase> firebase, std::shared_ptr<IBacktrace> backtrace)
        : Firebase(std::move(firebase)), Backtrace(std::move(backtrace)) {}
    EngineLogFactory(const EngineLogFactory&) = delete;

    EngineLogImpl& GetLogger(std::string_view name) override;

    /// False sends the lines to standard output instead of the console.
    bool InEngine = true;
    LogLevel Level = LogLevel::All;
    const std::shared_ptr<IFirebase> Firebase;
    const std::shared_ptr<IBacktrace> Backtrace;

private:
    std::map<std::string, EngineLogImpl, std::less<>> _repositories;
};

} // namespace backline
