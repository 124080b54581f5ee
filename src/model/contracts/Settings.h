#pragma once

#include "platform/base/Enum.h"

namespace backline {

enum class DevicePlatform { None, Android, iOS };
BACKLINE_ENUM(DevicePlatform, None, Android, iOS)

class ISettings {
public:
    virtual ~ISettings() = default;

    /// Chooses between the two variants of the device login, the device link and the store purchase.
    virtual DevicePlatform Platform() const = 0;
};

class Settings final : public ISettings {
public:
    explicit Settings(DevicePlatform platform) : _platform(platform) {}

    DevicePlatform Platform() const override { return _platform; }

private:
    DevicePlatform _platform;
};

} // namespace backline
