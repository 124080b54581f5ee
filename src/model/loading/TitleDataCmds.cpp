/*
 * Fetches title data by key and delivers the texts. One command reads a single key into
 * TitleDataObject; the other asks for several keys at once, checks the number of entries that came
 * back, and passes them to the virtual OnSuccess. A derived command overrides that to parse two of
 * the texts and log them.
 */
#include "model/loading/TitleDataCmds.h"

#include "platform/base/Log.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/backend/BackendClient.h"

#include <fmt/ranges.h>

namespace backline {
namespace {

constexpr Logger Log{"LoadGlobalSettingsCmd"};

struct AssetVersionSetting {
    int Current_Version = 0;
    std::string BaseURL;
    std::vector<std::string> SupportedCompression;
    // Mapped from the JSON, but replaced with the device's platform before the setting is logged.
    std::string OS;
    std::string Path;

    void MapJson(JsonMap& json) {
        json("Current_Version", Current_Version)("BaseURL", BaseURL)("SupportedCompression", SupportedCompression);
        json("OS", OS)("Path", Path);
    }

    std::string ToString() const {
        return fmt::format("Current_Version= {0}\nBaseURL= {1}\nOS= {2}\nSupportedCompression= {3}\n", Current_Version,
                           BaseURL, OS, fmt::join(SupportedCompression, ", "));
    }
};

struct SagaMapCountryNodes {
    std::vector<std::string> CountryNodes;

    void MapJson(JsonMap& json) { json("CountryNodes", CountryNodes); }
    std::string ToString() const { return fmt::format("CountryNodes= {}", fmt::join(CountryNodes, ", ")); }
};

} // namespace

void LoadTitleDataKeyCmd::Action() {
    // A key of nothing but blanks counts as empty and fails before any request is made.
    if (Trim(Key).empty())
        return Fail("LoadTitleDataKeyCmd has a null or empty key");

    const auto onResult = Step([this](const GetTitleDataResult& result) {
        // An absent key is turned into an error here; at would throw below.
        if (!result.Data.contains(Key))
            return Fail(fmt::format("getTitleDataRequest doesn't contain the key '{}'", Key));
        TitleDataObject = result.Data.at(Key);
        Succeed();
    });
    PlayFabClientAPI::GetTitleData({.Keys = {Key}}, onResult, ErrorHandler());
}

void LoadGlobalSettingsCmd::Action() {
    // Without this check an empty list would also pass the count check below, since 0 is not less
    // than 0.
    if (_keys.empty())
        return Fail("LoadGlobalSettingsCmd has no keys specified to retrieve");

    const auto onResult = Step([this](const GetTitleDataResult& result) {
        // Compares counts, not names: two keys asked and one entry returned is a failure. It must
        // come before OnSuccess, whose override reads its entries with at.
        if (result.Data.size() < _keys.size())
            return Fail("didn't get back all the results");
        // Runs before Succeed, so that a derived class has dealt with the data by the time success
        // is reported.
        OnSuccess(result.Data);
        Succeed();
    });
    PlayFabClientAPI::GetTitleData({.Keys = _keys}, onResult, ErrorHandler());
}

void LoadGlobalSettingsCmd::OnSuccess(const StringMap& resultData) {
    // Action has already refused a smaller result, so a difference here means more entries than
    // keys. That is logged and does not stop the command.
    if (resultData.size() != _keys.size())
        Log.Warn("Missmatch in titleData keys. requested key count: {0} vs resultData count: {1}", _keys.size(),
                 resultData.size());
}

void LoadGlobalDravinSettingsModel::OnSuccess(const StringMap& resultData) {
    LoadGlobalSettingsCmd::OnSuccess(resultData);

    // Throws if the key is absent, and so does the lookup of the country nodes.
    Log.Debug("<AssetVersionConfig> json= {}", resultData.at(TDK_ASSET_VERSION));
    auto assetVersion = FromJson<AssetVersionSetting>(resultData.at(TDK_ASSET_VERSION));
    assetVersion.OS = sdk::Device::Platform;

    Log.Debug("<SagaMapCountryNodes> json= {}", resultData.at(TDK_SAGA_MAP_COUNTRY_NODES));
    const auto nodes = FromJson<SagaMapCountryNodes>(resultData.at(TDK_SAGA_MAP_COUNTRY_NODES));

    Log.Debug("<OnSuccess> assetVersionSetting= {0}\nsagaMapNodes={1}", assetVersion.ToString(), nodes.ToString());
}

} // namespace backline
