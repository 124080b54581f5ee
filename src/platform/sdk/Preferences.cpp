#include "platform/sdk/Preferences.h"

#include "platform/base/DiskReserve.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Scheduler.h"

namespace backline::sdk {
namespace {

constexpr Logger Log{"Preferences"};
/// Far more than the settings and the cached static data that they hold.
constexpr std::uintmax_t LargestPreferences = 16 << 20;
constexpr double RetrySeconds = 5;

} // namespace

Preferences& Preferences::Instance() {
    struct InDataDirectory : Preferences {
        InDataDirectory() : Preferences(DataDirectory() / "preferences.json") {}
    };
    return RunGlobal<InDataDirectory>();
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored))
        return;
    if (auto entries = TryFromJson<decltype(_entries)>(TryReadFile(_file, LargestPreferences).value_or("")))
        _entries = std::move(*entries);
    else
        SetAside();
}

std::optional<std::string> Preferences::Get(const std::string& key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
}

void Preferences::Set(const std::string& key, std::string value) {
    const auto [entry, added] = _entries.try_emplace(key);
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    _changed |= _entries.erase(key) > 0;
}

void Preferences::DeleteAll() {
    _changed |= !_entries.empty();
    _entries.clear();
}

void Preferences::Save() {
    if (!_changed)
        return;
    try {
        // Screens save several times as they open, and a wait for the disk can outlast a frame. The file still
        // survives a crash of the game, and one that a power cut damages is set aside at the next start.
        // They hold the player's settings, which a full disk must not take back.
        DiskReserve::In(_file.parent_path()).Keep([&] { WriteFile(_file, ToJson(_entries), Durability::Rebuildable); });
        _changed = false;
        _retry = {};
    } catch (const std::exception& failure) {
        if (_retry.IsActive())
            return;
        Log.Error("Cannot save the preferences: {}", failure.what());
        // A full disk gains room again, and the changes must not wait for the player's next one.
        _retry = Scheduler::Interval(RetrySeconds, [this] { Save(); });
        MessageBroker::Publish(PreferencesNotSaved{Exception::From(failure)});
    }
}

void Preferences::SetAside() const {
    try {
        Log.Warn("The preferences could not be read, and were set aside as {}", backline::SetAside(_file).string());
    } catch (const std::exception& failure) {
        Log.Warn("The preferences could not be read: {}", failure.what());
    }
}

} // namespace backline::sdk
