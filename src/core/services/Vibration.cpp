/*
 * Starts and stops vibration pulses by setting what the device's vibrator is playing. The settings
 * and the vibrator pointer share one run-wide record; Init fills in the pointer, and until then
 * Vibrate and Cancel do nothing.
 */
#include "core/services/Vibration.h"

#include "platform/base/Global.h"
#include "platform/sdk/Device.h"

namespace backline {
namespace {

struct Vibrating {
    VibrationSettings Settings;
    /// Still until `Init`.
    sdk::Vibrator* Vibrator = nullptr;
};

} // namespace

VibrationSettings& VibrationSettings::Current() {
    return RunGlobal<Vibrating>().Settings;
}

void Vibration::Init() {
    RunGlobal<Vibrating>().Vibrator = &sdk::Vibrator::Instance();
}

void Vibration::VibratePop() {
    Vibrate(VibrationSettings::Current().Duration);
}

void Vibration::Vibrate(int milliseconds) {
    // The intensity is read at each call, so a change in the settings applies to the next pulse,
    // including one with its own duration.
    if (auto* vibrator = RunGlobal<Vibrating>().Vibrator)
        vibrator->Playing = sdk::Vibrator::Pulse{milliseconds, VibrationSettings::Current().Intensity};
}

void Vibration::Cancel() {
    if (auto* vibrator = RunGlobal<Vibrating>().Vibrator)
        vibrator->Playing.reset();
}

int Vibration::AndroidVersion() {
    return sdk::Device::ApiLevel;
}

void DeviceFeedback::Init() {
    Vibration::Init();
}

void DeviceFeedback::WeakVibration() {
    // Clears the running pulse first, so the new one starts from rest instead of merely replacing
    // it.
    Vibration::Cancel();
    Vibration::VibratePop();
}

} // namespace backline
