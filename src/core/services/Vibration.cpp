#include "core/services/Vibration.h"

#include "platform/sdk/Device.h"

namespace backline {
namespace {

sdk::Vibrator* vibrator = nullptr;

} // namespace

void Vibration::Init() {
    vibrator = &sdk::Vibrator::Instance();
}

void Vibration::VibratePop() {
    Vibrate(VibrationSettings::Duration);
}

void Vibration::Vibrate(int milliseconds) {
    if (vibrator)
        vibrator->Playing = sdk::Vibrator::Pulse{milliseconds, VibrationSettings::Intensity};
}

void Vibration::Cancel() {
    if (vibrator)
        vibrator->Playing.reset();
}

int Vibration::AndroidVersion() {
    return sdk::Device::ApiLevel;
}

void DeviceFeedback::Init() {
    Vibration::Init();
}

void DeviceFeedback::WeakVibration() {
    Vibration::Cancel();
    Vibration::VibratePop();
}

} // namespace backline
