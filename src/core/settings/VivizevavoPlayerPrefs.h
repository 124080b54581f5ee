#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The game's local state: the device's preferences with keys and values scrambled. Every `Set` is on the disk when it
/// returns. A stored value that cannot be unscrambled is logged and read as missing; one that unscrambles to a text
/// that is not what a typed read expects throws Format. For the main thread.
namespace backline::VivizevavoPlayerPrefs {

bool HasKey(std::string_view key);
std::string GetStringDecrypted(std::string_view key, std::string_view defaultValue = {});
/// The value as it is stored.
std::string GetRawString(std::string_view key);
void SetString(std::string_view key, std::string_view value);

/// Stores the default when there is no entry.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

std::int64_t GetLong(std::string_view key, std::int64_t valueToBeSetIfKeyDoesNotExist = 0);
std::int64_t SetLong(std::string_view key, std::int64_t value);

/// Reaches the disk in the next frame, or with an earlier `Set`.
void DeleteKey(std::string_view key);
/// Wipes the whole of the device's preferences, scrambled or not.
void DeleteAll();

} // namespace backline::VivizevavoPlayerPrefs
