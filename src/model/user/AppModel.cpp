/*
 * Owns the one User of the run and lends it out through read and write guards. Initialize must
 * come before either guard is requested. The clock difference and the low-end flag sit beside the
 * player, so Dispose leaves them as they are.
 */
#include "model/user/AppModel.h"

#include "model/data/StaticData.h"
#include "model/user/User.h"
#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/sdk/Device.h"

namespace backline::AppModel {
namespace {

struct State {
    std::optional<User> Player;
    TimeSpan DifferenceBetweenDeviceAndServerTime{};
    bool IsLowEndDevice = false;
};

User& RequireUser() {
    auto& player = RunGlobal<State>().Player;
    if (!player)
        Throw(ExceptionType::NullReference, "AppModel has not been initialized");
    return *player;
}

} // namespace

void Initialize() {
    // Called again, this destroys the existing player first, and references into the old one
    // become invalid.
    RunGlobal<State>().Player.emplace();
}

void Dispose() {
    RunGlobal<State>().Player.reset();
}

UserReadGuard ReadUser() {
    return UserReadGuard(RequireUser());
}

UserWriteGuard WriteUser() {
    return UserWriteGuard(RequireUser());
}

DateTime ServerTime() {
    // A device at 12:05 with a difference of +5 minutes gives 12:00. Until a difference is set,
    // this is the device's own clock.
    return Clock::UtcNow() - RunGlobal<State>().DifferenceBetweenDeviceAndServerTime;
}

void SetServerTimeDifference(TimeSpan difference) {
    RunGlobal<State>().DifferenceBetweenDeviceAndServerTime = difference;
}

bool IsLowEndDevice() {
    return RunGlobal<State>().IsLowEndDevice;
}

void InitializeDeviceSpecs() {
    InitializeDeviceSpecs(sdk::Device::SystemMemorySize(), sdk::Device::GraphicsMemorySize());
}

void InitializeDeviceSpecs(int systemMemorySize, int vramSize) {
    const auto& configurations = StaticData::Instance().DevicePerformanceConfigurations;
    if (configurations.empty())
        return;
    // Only the first configuration counts, and falling below either of its minimums marks the
    // device as low-end.
    const DevicePerformanceConfiguration& minimum = configurations.front();
    RunGlobal<State>().IsLowEndDevice =
        systemMemorySize < minimum.MinSystemMemory || vramSize < minimum.MinGraphicsMemory;
}

} // namespace backline::AppModel
