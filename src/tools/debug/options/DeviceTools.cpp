/*
 * Applies the panel's numbers to the device specs, the vibration settings and the localised texts,
 * wipes bundles, preferences and static data, and raises test failures. The edited values take
 * effect only when their operation is called.
 */
#include "tools/debug/options/DeviceTools.h"

#include "core/content/AssetBundlesManager.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/IStaticDataLoader.h"
#include "model/loading/StaticDataCmds.h"
#include "model/user/AppModel.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/base/ServiceContainer.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/sdk/Preferences.h"
#include "tools/debug/options/DebugLog.h"

#include <csignal>

namespace backline {

void DeviceTools::OverrideDeviceSpecs() const {
    AppModel::InitializeDeviceSpecs(OverrideSystemMemorySize, OverrideVramSize);
}

void DeviceTools::LogSystemInfo() {
    using namespace sdk::Device;
    DebugLog.Info(Format("processorFrequency:{0}\nprocessorCount:{1}\nshaderLevel:{2}\ngfxMemorySize:{3}"
                         "\nsystemMemory:{4}\ngfxMultiThreaded:{5}\nrenderTargetCount:{6}",
                         ProcessorFrequency(), ProcessorCount(), GraphicsShaderLevel, GraphicsMemorySize(),
                         SystemMemorySize(), GraphicsMultiThreaded, RenderTargetCount));
}

void DeviceTools::UpdateVibrationSettings() const {
    VibrationSettings::Current().Duration = DurationInMs;
    VibrationSettings::Current().Intensity = Intensity;
}

void DeviceTools::ClearAssetBundles() {
    // `remove_all` returns how many entries it deleted. At 0, as when the directory does not
    // exist, the sound packages and the loaded bundles are left as they are.
    if (std::filesystem::remove_all(BundleUtil::GetStorableDirectory()) == 0)
        return;
    for (const auto& soundPackage : ListFiles(DataDirectory(), ".pck"))
        std::filesystem::remove(soundPackage);
    AssetBundlesManager::UnloadAllBundles();
    DebugLog.Info("All local asset bundles cleared.");
}

void DeviceTools::ClearAllPrefs() {
    auto& preferences = sdk::Preferences::Instance();
    preferences.DeleteAll();
    // Saved at once, so that the deletion does not wait for a later save.
    preferences.Save();
    DebugLog.Info("PlayerPrefs cleared.");
}

void DeviceTools::ClearStaticData() {
    Resolve<IStaticDataLoader>().Clear();
}

void DeviceTools::DownloadStaticData() {
    // The old data goes before the load starts, and a failed download only logs: it does not bring
    // that data back.
    ClearStaticData();
    MakeCmd<LoadStaticDataCmd>()
        ->IfOk([] { Console::Write(LogLevel::Info, "Static data downloaded."); })
        .IfError([](const Exception& error) {
            Console::Write(LogLevel::Error, "Static data was not downloaded: " + error.Message());
        })
        .Execute();
}

void DeviceTools::SwitchLocalizationToRandomString() const {
    constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // A negative count would turn into a huge unsigned length in the string's constructor, which
    // would throw.
    if (AmountOfCharacters < 0)
        return;
    std::string text(AmountOfCharacters, ' ');
    // The 36 characters have the indices 0 to 35, so `Range` must leave out its upper bound.
    std::ranges::generate(text, [&] { return Characters[Random::Shared().Range(0, int{Characters.size()})]; });
    Resolve<ILocalizer>().UpdateAllKeysTo(text);
}

void DeviceTools::SimulateCrash() {
    // By default this signal ends the process, as an invalid memory access would.
    std::raise(SIGSEGV);
}

void DeviceTools::SimulateException() {
    // Built and logged but not thrown, so the game runs on after the press.
    const Exception exception("This is a test exception, ignore");
    DebugLog.Error(exception.Message(), exception);
}

} // namespace backline
