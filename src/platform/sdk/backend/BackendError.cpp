/*
 * Sorts failed backend calls by whether they may have taken effect, and turns them into text or an
 * Exception.
 */
#include "platform/sdk/backend/BackendError.h"

#include <fmt/format.h>

namespace backline {

std::string PlayFabError::ErrorName() const {
    const auto name = EnumName(Error);
    return name.empty() ? std::to_string(static_cast<int>(Error)) : std::string(name);
}

bool PlayFabError::AnswerIsLost() const {
    using enum PlayFabErrorCode;
    // WasNotSent outranks the code: a ConnectionError with the flag set gives false, so the call
    // is known to have done nothing.
    return !WasNotSent && (Error == ConnectionError || Error == JsonParseError || Error == ServiceUnavailable);
}

std::string PlayFabError::GenerateErrorReport() const {
    return fmt::format("{}: {} ({})", ApiEndpoint, ErrorMessage, ErrorName());
}

Exception PlayFabError::ToException() const {
    return {Error == PlayFabErrorCode::DiskFull ? ExceptionType::DiskFull : ExceptionType::General,
            fmt::format("{0}: {1}", HttpCode, ErrorMessage)};
}

} // namespace backline
