/*
 * Fills the localizer with text tables, either from a JSON file among the game's resources or from
 * one in an asset bundle. Both commands build the file name from the preferred language in lower
 * case, parse the file and hand the table on. Register replaces what the localizer holds while
 * Append adds to it, so the built-in command has to run first or it wipes the downloaded texts.
 */
#include "backend/content/LocalizationCmds.h"

#include "core/content/AssetBundlesManager.h"
#include "core/localization/ILocalizer.h"
#include "core/localization/LocalizationHelper.h"
#include "model/contracts/ILocalSettings.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/scene/Resources.h"

namespace backline {
namespace {

std::optional<TextTable> Parse(const std::shared_ptr<TextAsset>& asset) {
    // A missing asset and unreadable JSON both end as nullopt, so callers have one failure to
    // handle.
    return asset ? TryFromJson<TextTable>(asset->Text) : std::nullopt;
}

std::optional<TextTable> LoadBuiltIn(std::string_view language) {
    return Parse(Resources::TryLoad<TextAsset>(fmt::format("Loc/{}_builtin.json", ToLower(language))));
}

void PreferDefaultLanguage() {
    Resolve<ILocalSettings>().SetPreferredLanguage(std::string(LocalizationHelper::DefaultLanguage));
}

} // namespace

void LoadBuiltInLocalizationDataCmd::Execute() {
    Notifier.OnStarting();
    const std::string language = Resolve<ILocalSettings>().PreferredLanguage();
    auto table = LoadBuiltIn(language);
    if (!table) {
        Console::Write(LogLevel::Info, "Couldn't find built-in file for " + language + ", falling back to default");
        // The preference changes before the second try, so it stays at the default even if that
        // load fails too.
        PreferDefaultLanguage();
        table = LoadBuiltIn(LocalizationHelper::DefaultLanguage);
    }
    if (!table)
        return Fail("Load language localization data failed");

    Resolve<ILocalizer>().Register(*table);
    Succeed();
}

void LoadLocalizationDataFromBundleCmd::Execute() {
    Notifier.OnStarting();
    const std::string name = ToLower(Resolve<ILocalSettings>().PreferredLanguage()) + "_server.json";
    // The name is copied into the callback, which may run after Execute has returned.
    const auto onLoaded = Step([this, name](const std::shared_ptr<TextAsset>& asset) {
        const auto table = Parse(asset);
        if (!table) {
            // The default language's bundle file is not requested here; the command fails, and the
            // next run asks for it.
            PreferDefaultLanguage();
            return Fail("Can't download localization data:" + name);
        }
        Resolve<ILocalizer>().Append(*table);
        Succeed();
    });
    AssetBundlesManager::Load<TextAsset>(name, onLoaded).Detach();
}

} // namespace backline
