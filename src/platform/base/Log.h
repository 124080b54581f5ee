#pragma once

#include "platform/base/Exception.h"

#include <functional>
#include <memory>
#include <string_view>

namespace backline {

enum class LogLevel { All, Debug, Info, Warn, Error, Fatal, Off };

/// Where every line ends up: standard error, unless a sink has taken over. Thread-safe.
namespace Console {
using Sink = std::function<void(LogLevel, std::string_view line)>;

void Write(LogLevel level, std::string_view line);
/// An empty sink restores standard error. Calls to the sink never overlap.
void SetSink(Sink sink);
} // namespace Console

/// One named log of the installed factory. Calls come from any thread, but never overlap.
class ILog {
public:
    virtual ~ILog() = default;
    virtual void Write(LogLevel level, std::string_view message, const Exception* exception) = 0;
};

class ILogFactory {
public:
    virtual ~ILogFactory() = default;
    virtual ILog& GetLogger(std::string_view name) = 0;
};

void SetLogFactory(std::shared_ptr<ILogFactory> factory);

/// A class's log: `constexpr Logger Log{"SceneFlow"};` in its source file. It looks for the factory at each call,
/// and writes straight to the console while there is none. With arguments, the message is a fmt format.
class Logger {
public:
    constexpr explicit Logger(std::string_view name) : _name(name) {}

    void Write(LogLevel level, std::string_view message, const Exception* exception = nullptr) const;

#define BACKLINE_LOG_LEVEL(Level)                                                                                      \
    void Level(std::string_view message) const {                                                                       \
        Write(LogLevel::Level, message);                                                                               \
    }                                                                                                                  \
    void Level(std::string_view message, const std::exception& caught) const {                                         \
        const auto exception = Exception::From(caught);                                                                \
        Write(LogLevel::Level, message, &exception);                                                                   \
    }                                                                                                                  \
    template <class First, class... Rest>                                                                              \
    requires(!std::is_base_of_v<std::exception, std::remove_cvref_t<First>>) void Level(                               \
        fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {                              \
        Write(LogLevel::Level, fmt::vformat(format, fmt::make_format_args(first, rest...)));                           \
    }
    BACKLINE_LOG_LEVEL(Debug)
    BACKLINE_LOG_LEVEL(Info)
    BACKLINE_LOG_LEVEL(Warn)
    BACKLINE_LOG_LEVEL(Error)
    BACKLINE_LOG_LEVEL(Fatal)
#undef BACKLINE_LOG_LEVEL

private:
    std::string_view _name;
};

} // namespace backline
