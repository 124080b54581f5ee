#pragma once

#include "platform/base/Enum.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace backline {

enum class ExceptionType {
    General,
    InvalidArgument,
    MissingArgument,
    OutOfRange,
    KeyNotFound,
    InvalidOperation,
    InvalidCast,
    NullReference,
    Disposed,
    Timeout,
    Format,
    Io,
    Network,
    Content,
    /// A write that found no room on the disk, or none left in the user's share of it.
    DiskFull,
};
BACKLINE_ENUM(ExceptionType, General, InvalidArgument, MissingArgument, OutOfRange, KeyNotFound, InvalidOperation,
              InvalidCast, NullReference, Disposed, Timeout, Format, Io, Network, Content, DiskFull)

/// A failure with a type and a message. It is thrown, and also handed to error callbacks as a value.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : Exception(ExceptionType::General, message) {}
    Exception(ExceptionType type, const std::string& message) : std::runtime_error(message), _type(type) {}

    /// Keeps the type when `caught` is one of ours.
    static Exception From(const std::exception& caught);

    ExceptionType Type() const { return _type; }
    std::string Message() const { return what(); }
    /// "Type: message".
    std::string ToString() const;

private:
    ExceptionType _type;
};

[[noreturn]] void ThrowFormatted(ExceptionType type, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
[[noreturn]] void Throw(ExceptionType type, fmt::format_string<Args...> format, Args&&... arguments) {
    ThrowFormatted(type, format, fmt::make_format_args(arguments...));
}

/// Logs an exception that escaped a callback.
void ReportUnhandled(const std::exception& escaped);

/// Runs a callback whose failure must stop nothing else.
template <class Callback>
void RunIsolated(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& escaped) {
        ReportUnhandled(escaped);
    }
}

} // namespace backline
