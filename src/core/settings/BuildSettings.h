#pragma once

#include "core/settings/Const.h"

#include <string>
#include <string_view>

// The build's configuration. Each record has working defaults, which a JSON resource at its `PathToAsset` overrides.

namespace backline {

class JsonMap;

struct ClientSettings {
    static constexpr std::string_view PathToAsset = "Settings/ClientSettings";
    static ClientSettings& GetOrCreateBuildSettings();

    ClientSettings();

    /// major.minor.patch; the project's version by default.
    std::string Version;
    std::string SupportAddress = "support@backline.example";

    void MapJson(JsonMap& json);
};

struct ClientOverrideSettings {
    static constexpr std::string_view PathToAsset = "Settings/ClientOverrideSettings";
    static ClientOverrideSettings& GetClientOverrideSettings();

    bool UseStaticDataOverrides = false;
    int StaticDataRevision = 0;
    bool WantsCustomBundleFolder = false;
    std::string CustomBundleFolderName;

    bool UseCustomBundleFolder() const { return WantsCustomBundleFolder && !CustomBundleFolderName.empty(); }
    void MapJson(JsonMap& json);
};

struct PlayfabSettings {
    static constexpr std::string_view PathToAsset = "Settings/PlayfabSettings";
    static PlayfabSettings& GetPlayfabSettings();

    /// Both take whatever they do not know for the development environment.
    static std::string TitleIdFromEnvironment(std::string_view environment);
    static std::string EnvironmentFromTitleId(std::string_view titleId);

    std::string TitleId = Const::TitleID_ProdServer;

    void MapJson(JsonMap& json);
};

struct IronSourceClientSettings {
    static constexpr std::string_view PathToAsset = "Settings/IronSourceConfig";
    static IronSourceClientSettings& GetOrCreateConfig();

    std::string AndroidAppId = "backline-android";
    std::string IOsAppId = "backline-ios";

    void MapJson(JsonMap& json);
};

struct ScramblerSettings {
    static constexpr std::string_view PathToAsset = "Settings/ScramblerSettings";
    static ScramblerSettings& Get();

    /// Ten bytes in Base64. With another key, no entry that players have stored can be read any more.
    std::string Key = "xz6RWuIbdKgN8w==";

    void MapJson(JsonMap& json);
};

} // namespace backline
