#pragma once

#include "platform/base/Exception.h"
#include "platform/reactive/Subscription.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace backline::sdk {

/// Published when the preferences could not be saved, once until they are.
struct PreferencesNotSaved {
    Exception Failure;
};

/// The device's small key-value store, kept in one file.
class Preferences {
public:
    /// The store in the data folder.
    static Preferences& Instance();

    /// A file that cannot be understood is set aside as `<file>.damaged`, and the store starts empty.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return _entries.contains(key); }
    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file when anything has changed, on a full disk with the room that its folder holds back. What cannot
    /// be written even so stays in memory, and is tried again every few seconds until it is.
    void Save();

private:
    void SetAside() const;

    std::filesystem::path _file;
    std::map<std::string, std::string> _entries;
    bool _changed = false;
    Subscription _retry;
};

} // namespace backline::sdk
