/*
 * Brings any caught std::exception into the typed Exception form, for callers that choose by type
 * and for the log.
 */
#include "platform/base/Exception.h"

#include "platform/base/Log.h"

namespace backline {

Exception Exception::From(const std::exception& caught) {
    // An exception from elsewhere, such as std::bad_alloc, keeps only its message and becomes
    // General.
    const auto* ours = dynamic_cast<const Exception*>(&caught);
    return ours ? *ours : Exception(caught.what());
}

std::string Exception::ToString() const {
    return fmt::format("{}: {}", EnumName(_type), what());
}

void ThrowFormatted(ExceptionType type, fmt::string_view format, fmt::format_args arguments) {
    throw Exception(type, fmt::vformat(format, arguments));
}

void ReportUnhandled(const std::exception& escaped) {
    const auto exception = Exception::From(escaped);
    Logger("Unhandled").Error(exception.ToString(), exception);
}

} // namespace backline
