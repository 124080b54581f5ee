#pragma once

#include "model/client/PlayfabCmd.h"

#include <map>

// Reading and writing any keys of the backend's player data.

namespace backline {

using PlayerDataSet = std::map<std::string, std::string>;

class DownloadPlayerDataCmd : public PlayfabCmd {
public:
    explicit DownloadPlayerDataCmd(std::vector<std::string> keyList) : _keys(std::move(keyList)) {}

protected:
    void Action() override;
    /// Keys that the backend lacks are left out.
    virtual void OnSuccess(const PlayerDataSet& values);

private:
    std::vector<std::string> _keys;
};

class UploadPlayerDataCmd : public PlayfabCmd {
public:
    explicit UploadPlayerDataCmd(PlayerDataSet dataSet) : _dataSet(std::move(dataSet)) {}
    UploadPlayerDataCmd(const std::string& key, const std::string& data) : _dataSet{{key, data}} {}

protected:
    void Action() override;
    void HandleCustomError(const PlayFabError& error) override;

private:
    PlayerDataSet _dataSet;
};

/// A developer's check of both: it reads three sample keys, and writes them when any is missing.
class TestDownloadUploadDataCmd : public DownloadPlayerDataCmd {
public:
    TestDownloadUploadDataCmd();

protected:
    void OnSuccess(const PlayerDataSet& values) override;
};

} // namespace backline
