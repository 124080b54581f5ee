/*
 * Downloads and uploads key-value pairs of the player's data. A download asks for a list of keys,
 * gathers the values into a map, passes it to the virtual OnSuccess and then succeeds; an upload
 * sends its whole map in one request. The developer's check builds on the download by overriding
 * OnSuccess, and starts an upload of the samples when too few values come back.
 */
#include "backend/account/PlayerDataCmds.h"

#include "core/helpers/MainThread.h"
#include "platform/base/Log.h"
#include "platform/sdk/backend/BackendClient.h"

#include <ranges>

namespace backline {
namespace {

constexpr Logger Log{"PlayerDataCmds"};

PlayerDataSet SampleData() {
    return {
        {"SongLibrary", R"([{"name":"Neon Rain","power":10},{"name":"Slow River","power":20}])"},
        {"BandMembers", R"(["Ama","Juno","Teo","Wren"])"},
        {"PowerUps", R"({"Pick":1,"Strings":2,"Sticks":3,"Cable":4})"},
    };
}

// Copies the keys out, so the result does not depend on the map, which may be a temporary.
std::vector<std::string> KeysOf(const PlayerDataSet& dataSet) {
    const auto keys = std::views::keys(dataSet);
    return {keys.begin(), keys.end()};
}

} // namespace

void DownloadPlayerDataCmd::Action() {
    // An empty list fails at once, without a request.
    if (_keys.empty())
        return Fail("No valid key to retrieve data from server.");

    const auto onResult = Step([this](const GetUserDataResult& result) {
        PlayerDataSet values;
        for (const auto& [key, record] : result.Data)
            values[key] = record.Value;
        Log.Info("Successfully downloaded user data: {}", ToJson(values));
        // The hook runs before Succeed, so a subclass has handled the values by the time others
        // hear of success.
        OnSuccess(values);
        Succeed();
    });
    PlayFabClientAPI::GetUserData({_keys}, onResult, ErrorHandler());
}

void DownloadPlayerDataCmd::OnSuccess(const PlayerDataSet& values) {
    // Absent keys are missing from the answer: three keys asked for and two values returned give
    // the warning. It is no failure, and the command still succeeds.
    if (values.size() < _keys.size())
        Log.Warn("Some key(s) does(do) not exist on the server!");
}

void UploadPlayerDataCmd::Action() {
    const auto onResult = Step([this](const EmptyRecord&) {
        Log.Info("Successfully updated user data");
        Succeed();
    });
    PlayFabClientAPI::UpdateUserData({_dataSet}, onResult, ErrorHandler());
}

void UploadPlayerDataCmd::HandleCustomError(const PlayFabError& error) {
    if (error.Error == PlayFabErrorCode::BodyTooLarge)
        Log.Error("The data size is over limit.");
    else if (error.Error == PlayFabErrorCode::DataLengthExceeded)
        Log.Error("One of the single data length is exceed the limit.");
    else if (error.Error == PlayFabErrorCode::DataUpdateRateExceeded)
        Log.Error("Client try to update player data too often!");
}

TestDownloadUploadDataCmd::TestDownloadUploadDataCmd() : DownloadPlayerDataCmd(KeysOf(SampleData())) {}

void TestDownloadUploadDataCmd::OnSuccess(const PlayerDataSet& values) {
    // Only the count is compared, so three values pass whatever they hold.
    if (values.size() == SampleData().size())
        return;
    Log.Error("Can't download correct data from Playfab, save a default initial copy.");
    // The callback captures nothing, so it does not need this command to be alive when it runs a
    // frame later.
    MainThread::DispatchOnNextFrame([] {
        Log.Info("Upload a default set of player data (initial values).");
        RunCmd<UploadPlayerDataCmd>(SampleData());
    });
}

} // namespace backline
