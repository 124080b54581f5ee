#pragma once

#include "model/client/PlayfabCmd.h"
#include "platform/base/Json.h"

#include <map>

// Title data is the backend's store of texts that all players share.

namespace backline {

/// Reads one key. A missing key is an error.
class LoadTitleDataKeyCmd : public PlayfabCmd {
public:
    explicit LoadTitleDataKeyCmd(std::string titleDataKey) : Key(std::move(titleDataKey)) {}

    const std::string Key;
    std::string TitleDataObject;

protected:
    void Action() override;
};

/// Reads one key whose value is the JSON of a T.
template <class T>
class LoadTitleDataRecordCmd : public CmdBase {
public:
    explicit LoadTitleDataRecordCmd(std::string titleDataKey) : Key(std::move(titleDataKey)) {}

    void Execute() override {
        Notifier.OnStarting();
        const auto text = MakeCmd<LoadTitleDataKeyCmd>(Key);
        RunInner(text, [this, &json = text->TitleDataObject] {
            auto parsed = TryFromJson<T>(json);
            if (!parsed)
                return Fail("getTitleDataRequest unable to parse to convert to type T from Json");
            TitleDataObject = std::move(*parsed);
            Succeed();
        });
    }

    const std::string Key;
    T TitleDataObject{};
};

/// Reads several keys in one request. A missing key is an error.
class LoadGlobalSettingsCmd : public PlayfabCmd {
public:
    explicit LoadGlobalSettingsCmd(std::vector<std::string> titleDataKeys) : _keys(std::move(titleDataKeys)) {}

protected:
    void Action() override;
    virtual void OnSuccess(const std::map<std::string, std::string>& resultData);

private:
    std::vector<std::string> _keys;
};

/// Logs the backend's content settings.
class LoadGlobalDravinSettingsModel : public LoadGlobalSettingsCmd {
public:
    static constexpr char TDK_ASSET_VERSION[] = "AssetVersionConfig";
    static constexpr char TDK_SAGA_MAP_COUNTRY_NODES[] = "SagaMapCountryNodes";

    LoadGlobalDravinSettingsModel() : LoadGlobalSettingsCmd({TDK_ASSET_VERSION, TDK_SAGA_MAP_COUNTRY_NODES}) {}

protected:
    void OnSuccess(const std::map<std::string, std::string>& resultData) override;
};

} // namespace backline
