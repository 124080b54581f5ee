#pragma once

#include "platform/sdk/backend/AccountCalls.h"
#include "platform/sdk/backend/BackendError.h"
#include "platform/sdk/backend/CommerceCalls.h"
#include "platform/sdk/backend/GameCalls.h"

namespace backline {

/// Where the backend is and who is calling it. Main thread only.
struct BackendConnection {
    /// "http://host:port". The entry object sets it.
    std::string Url;
    std::string TitleId;
    /// In milliseconds.
    int RequestTimeout = 2000;
    /// Added to it by tests, for which a busy machine must not pass for a dead network.
    std::chrono::seconds ExtraPatience{};
    /// Kept from the last successful login.
    std::string SessionTicket;

    static BackendConnection& Current();
};

using BackendErrorCallback = std::function<void(const PlayFabError&)>;

namespace detail {

/// Parses an answer's data, and returns the step that delivers it; nothing when it is not the call's result.
using ResultReader = std::function<std::function<void()>(std::string_view data)>;

void PostToBackend(std::string_view path, std::string body, const std::string& requestId, ResultReader read,
                   BackendErrorCallback onError);

} // namespace detail

/// One call of the backend, used like a function: `PlayFabClientAPI::GetTitleData({.Keys = {key}}, onResult, onError)`.
/// Exactly one of the callbacks runs, on the main thread and in a later frame; either may be empty. The server routes
/// by the same constants, so the two sides cannot disagree about a path or a record.
template <class Request, class Result>
struct BackendCall {
    std::string_view Path;

    void operator()(const Request& request, std::function<void(const Result&)> onResult,
                    BackendErrorCallback onError) const {
        std::string requestId;
        if constexpr (requires { request.RequestId; })
            requestId = request.RequestId;

        auto read = [onResult = std::move(onResult)](std::string_view data) -> std::function<void()> {
            auto parsed = TryFromJson<Result>(data);
            if (!parsed)
                return nullptr;
            return [onResult, result = std::move(*parsed)] {
                if constexpr (std::same_as<Result, LoginResult>)
                    BackendConnection::Current().SessionTicket = result.SessionTicket;
                if (onResult)
                    onResult(result);
            };
        };
        detail::PostToBackend(Path, ToJson(request), requestId, std::move(read), std::move(onError));
    }
};

namespace PlayFabClientAPI {

inline constexpr BackendCall<LoginWithAndroidDeviceIDRequest, LoginResult> LoginWithAndroidDeviceID{
    "/Client/LoginWithAndroidDeviceID"};
inline constexpr BackendCall<LoginWithIOSDeviceIDRequest, LoginResult> LoginWithIOSDeviceID{
    "/Client/LoginWithIOSDeviceID"};
inline constexpr BackendCall<LoginWithFacebookRequest, LoginResult> LoginWithFacebook{"/Client/LoginWithFacebook"};
inline constexpr BackendCall<LoginWithGoogleAccountRequest, LoginResult> LoginWithGoogleAccount{
    "/Client/LoginWithGoogleAccount"};

inline constexpr BackendCall<LinkAndroidDeviceIDRequest, EmptyRecord> LinkAndroidDeviceID{
    "/Client/LinkAndroidDeviceID"};
inline constexpr BackendCall<LinkIOSDeviceIDRequest, EmptyRecord> LinkIOSDeviceID{"/Client/LinkIOSDeviceID"};
inline constexpr BackendCall<LinkFacebookAccountRequest, EmptyRecord> LinkFacebookAccount{
    "/Client/LinkFacebookAccount"};
inline constexpr BackendCall<LinkGoogleAccountRequest, EmptyRecord> LinkGoogleAccount{"/Client/LinkGoogleAccount"};
inline constexpr BackendCall<EmptyRecord, EmptyRecord> UnlinkFacebookAccount{"/Client/UnlinkFacebookAccount"};
inline constexpr BackendCall<EmptyRecord, EmptyRecord> UnlinkGoogleAccount{"/Client/UnlinkGoogleAccount"};
inline constexpr BackendCall<GetAccountInfoRequest, GetAccountInfoResult> GetAccountInfo{"/Client/GetAccountInfo"};

inline constexpr BackendCall<GetTitleDataRequest, GetTitleDataResult> GetTitleData{"/Client/GetTitleData"};
inline constexpr BackendCall<GetUserDataRequest, GetUserDataResult> GetUserData{"/Client/GetUserData"};
inline constexpr BackendCall<GetUserDataRequest, GetUserDataResult> GetUserReadOnlyData{"/Client/GetUserReadOnlyData"};
inline constexpr BackendCall<UpdateUserDataRequest, EmptyRecord> UpdateUserData{"/Client/UpdateUserData"};

inline constexpr BackendCall<EmptyRecord, GetUserInventoryResult> GetUserInventory{"/Client/GetUserInventory"};
inline constexpr BackendCall<GetCatalogItemsRequest, GetCatalogItemsResult> GetCatalogItems{"/Client/GetCatalogItems"};
inline constexpr BackendCall<GetStoreItemsRequest, GetStoreItemsResult> GetStoreItems{"/Client/GetStoreItems"};
inline constexpr BackendCall<PurchaseItemRequest, GrantResult> PurchaseItem{"/Client/PurchaseItem"};
inline constexpr BackendCall<GrantStoreReceiptRequest, GrantResult> GrantStoreReceipt{"/Client/GrantStoreReceipt"};
inline constexpr BackendCall<GetAdPlacementsRequest, GetAdPlacementsResult> GetAdPlacements{"/Client/GetAdPlacements"};
inline constexpr BackendCall<RewardAdActivityRequest, RewardAdActivityResult> RewardAdActivity{
    "/Client/RewardAdActivity"};

inline constexpr BackendCall<GetLeaderboardRequest, GetLeaderboardResult> GetLeaderboard{"/Client/GetLeaderboard"};
inline constexpr BackendCall<GetLeaderboardAroundPlayerRequest, GetLeaderboardResult> GetLeaderboardAroundPlayer{
    "/Client/GetLeaderboardAroundPlayer"};
inline constexpr BackendCall<ExecuteCloudScriptRequest, ExecuteCloudScriptResult> ExecuteCloudScript{
    "/Client/ExecuteCloudScript"};

} // namespace PlayFabClientAPI

namespace PlayFabCloudScriptAPI {
inline constexpr BackendCall<ExecuteFunctionRequest, ExecuteFunctionResult> ExecuteFunction{
    "/CloudScript/ExecuteFunction"};
}

namespace PlayFabEventsAPI {
inline constexpr BackendCall<WriteEventsRequest, EmptyRecord> WriteTelemetryEvents{"/Event/WriteTelemetryEvents"};
}

/// Where the backend serves the positions document, to a plain GET.
inline constexpr std::string_view PositionsPath = "/positions";

} // namespace backline
