/*
 * Keeps typed settings in the device's preferences, with both key and value passed through
 * Encrypt. The typed setters turn their value into text for SetString, which saves at once.
 * Decrypted reads go through Read, which treats a damaged value as missing. GetBool and GetLong
 * store their default when Read finds nothing, so reading can change the store.
 */
#include "core/settings/VivizevavoPlayerPrefs.h"

#include "core/settings/Vivizevavo.h"
#include "platform/base/Exception.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/Preferences.h"

#include <optional>

namespace backline::VivizevavoPlayerPrefs {
namespace {

using Vivizevavo::Decrypt;
using Vivizevavo::Encrypt;

constexpr Logger Log{"VivizevavoPlayerPrefs"};

sdk::Preferences& Store() {
    return sdk::Preferences::Instance();
}

/// A value that cannot be unscrambled, as a damaged file can leave one, reads as no entry, so that the reader's
/// default applies and the game still starts. It stays in the store until it is set again.
std::optional<std::string> Read(std::string_view key) {
    // The lookup works because Encrypt gives the same output for the same name each time; with
    // another scrambling key, existing entries would no longer be found.
    const auto stored = Store().Get(Encrypt(key));
    if (!stored)
        return std::nullopt;
    try {
        return Decrypt(*stored);
    } catch (const Exception&) {
        Log.Warn("The setting '{}' cannot be unscrambled and is taken as missing", key);
        return std::nullopt;
    }
}

} // namespace

// Counts an entry only if it also unscrambles, so GetBool and GetLong replace a damaged one with
// their default.
bool HasKey(std::string_view key) {
    return Read(key).has_value();
}

std::string GetStringDecrypted(std::string_view key, std::string_view defaultValue) {
    return Read(key).value_or(std::string(defaultValue));
}

std::string GetRawString(std::string_view key) {
    return Store().Get(Encrypt(key)).value_or("");
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(Encrypt(key), Encrypt(value));
    Store().Save();
}

bool GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key))
        SetBool(key, defaultValue);
    // Accepts " TRUE " as well as the "True" that SetBool writes; a text such as "1" throws.
    const auto text = ToLower(Trim(GetStringDecrypted(key)));
    if (text != "true" && text != "false")
        Throw(ExceptionType::Format, "The setting '{}' is not a Boolean", key);
    return text == "true";
}

void SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

std::int64_t GetLong(std::string_view key, std::int64_t valueToBeSetIfKeyDoesNotExist) {
    // SetLong returns what it stored, so the default comes back without being parsed.
    if (!HasKey(key))
        return SetLong(key, valueToBeSetIfKeyDoesNotExist);
    const auto number = ParseNumber<std::int64_t>(Trim(GetStringDecrypted(key)));
    if (!number)
        Throw(ExceptionType::Format, "The setting '{}' is not a whole number", key);
    return *number;
}

std::int64_t SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
    return value;
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(Encrypt(key));
    // The entry is removed from the store before this; only the save waits for the posted task.
    Scheduler::Post([] { Store().Save(); });
}

void DeleteAll() {
    Store().DeleteAll();
    Store().Save();
}

} // namespace backline::VivizevavoPlayerPrefs
