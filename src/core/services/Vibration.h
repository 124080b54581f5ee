#pragma once

namespace backline {

/// Only the debug menu changes these.
struct VibrationSettings {
    static VibrationSettings& Current();

    /// Of a pop, in milliseconds.
    int Duration = 20;
    /// From 1 to 255.
    int Intensity = 100;
};

/// The device's vibrator. It stays still until `Init`.
namespace Vibration {

void Init();
void VibratePop();
void Vibrate(int milliseconds);
void Cancel();
int AndroidVersion();

} // namespace Vibration

namespace DeviceFeedback {

void Init();
/// Cuts the last pop short, so that quick notes are felt one by one.
void WeakVibration();

} // namespace DeviceFeedback
} // namespace backline
