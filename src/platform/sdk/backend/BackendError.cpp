#include "platform/sdk/backend/BackendError.h"

#include <fmt/format.h>

namespace backline {

std::string PlayFabError::ErrorName() const {
    const auto name = EnumName(Error);
    return name.empty() ? std::to_string(static_cast<int>(Error)) : std::string(name);
}

bool PlayFabError::AnswerIsLost() const {
    using enum PlayFabErrorCode;
    return !WasNotSent && (Error == ConnectionError || Error == JsonParseError || Error == ServiceUnavailable);
}

std::string PlayFabError::GenerateErrorReport() const {
    return fmt::format("{}: {} ({})", ApiEndpoint, ErrorMessage, ErrorName());
}

} // namespace backline
