#pragma once

#include "core/services/Vibration.h"
#include "platform/sdk/Device.h"

namespace backline {

/// Wipes what the device keeps, and makes it out to be another.
struct DeviceTools {
    /// In megabytes.
    int OverrideSystemMemorySize = sdk::Device::SystemMemorySize();
    int OverrideVramSize = sdk::Device::GraphicsMemorySize();
    int Intensity = VibrationSettings::Current().Intensity;
    int DurationInMs = VibrationSettings::Current().Duration;
    int AmountOfCharacters = 20;

    void OverrideDeviceSpecs() const;
    static void LogSystemInfo();
    void UpdateVibrationSettings() const;
    static void ClearAssetBundles();
    static void ClearAllPrefs();
    static void ClearStaticData();
    static void DownloadStaticData();
    /// Makes every text the same random one, to show how the screens take its length.
    void SwitchLocalizationToRandomString() const;
    static void SimulateCrash();
    static void SimulateException();
};

} // namespace backline
