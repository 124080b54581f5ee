#pragma once

#include <map>
#include <string>
#include <string_view>

namespace backline {

/// Key to text, as a table's JSON document has it.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// The texts of the current language. For the main thread.
class ILocalizer {
public:
    virtual ~ILocalizer() = default;

    /// A missing key is logged as an error and gives the empty text; so does the empty key, without the log line.
    virtual std::string Get(std::string_view key) const = 0;
    virtual std::string GetOrFallBack(std::string_view key, std::string_view fallback) const = 0;
    virtual bool CheckLocalization(std::string_view key) const = 0;
    /// Replaces the whole table.
    virtual void Register(const TextTable& words) = 0;
    virtual void Append(const TextTable& words) = 0;
    virtual void UpdateAllKeysTo(const std::string& newValue) = 0;
};

} // namespace backline
