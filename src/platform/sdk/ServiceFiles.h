#pragma once

#include "platform/base/Files.h"
#include "platform/base/Json.h"

namespace backline::sdk {

/// A file of the stand-in services. They lie apart from the preferences, and so outlive a wipe of those.
std::filesystem::path ServiceFile(std::string_view name);

/// A default T when the file is missing or damaged.
template <class T>
T LoadServiceState(std::string_view name) {
    const auto text = TryReadFile(ServiceFile(name));
    return text ? TryFromJson<T>(*text).value_or(T{}) : T{};
}

template <class T>
void SaveServiceState(std::string_view name, const T& state) {
    WriteFile(ServiceFile(name), ToJson(state, JsonFormatting::Indented));
}

/// A random token that is made on first use and then kept in that file.
std::string KeptToken(std::string_view name);
bool IsToken(std::string_view text);

} // namespace backline::sdk
