#include "core/settings/VivizevavoPlayerPrefs.h"

#include "core/settings/Vivizevavo.h"
#include "platform/base/Exception.h"
#include "platform/base/Strings.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/Preferences.h"

namespace backline::VivizevavoPlayerPrefs {
namespace {

using Vivizevavo::Decrypt;
using Vivizevavo::Encrypt;

sdk::Preferences& Store() {
    return sdk::Preferences::Instance();
}

} // namespace

bool HasKey(std::string_view key) {
    return Store().HasKey(Encrypt(key));
}

std::string GetStringDecrypted(std::string_view key, std::string_view defaultValue) {
    const auto stored = Store().Get(Encrypt(key));
    return stored ? Decrypt(*stored) : std::string(defaultValue);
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
    const auto text = ToLower(Trim(GetStringDecrypted(key)));
    if (text != "true" && text != "false")
        Throw(ExceptionType::Format, "The setting '{}' is not a Boolean", key);
    return text == "true";
}

void SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

std::int64_t GetLong(std::string_view key, std::int64_t valueToBeSetIfKeyDoesNotExist) {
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
    Scheduler::Post([] { Store().Save(); });
}

void DeleteAll() {
    Store().DeleteAll();
    Store().Save();
}

} // namespace backline::VivizevavoPlayerPrefs
