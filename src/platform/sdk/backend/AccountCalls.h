/*
 * Defines the records that calls for logins, account links and player or title data send and
 * receive as JSON. BackendCall turns a request into the body through its MapJson and parses the
 * answer's data into the result type. The names given there are the wire format: a field that is
 * left out of MapJson is neither sent nor read. Logins share a base record, and their result can
 * carry the same account, data and inventory records that separate calls fetch.
 */
#pragma once

#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {

/// The request of a call that takes nothing, and the result of one that answers nothing.
struct EmptyRecord {
    // Maps nothing, yet must exist, because BackendCall converts its request and result types
    // whatever they hold.
    void MapJson(JsonMap&) {}
};

// Wraps a value in an object of its own: an entry for "level" reads {"level": {"Value": "3"}}, not
// {"level": "3"}.
struct UserDataRecord {
    std::string Value;

    void MapJson(JsonMap& json) { json("Value", Value); }
};

using UserDataMap = std::map<std::string, UserDataRecord>;

struct UserFacebookInfo {
    std::string FacebookId;

    void MapJson(JsonMap& json) { json("FacebookId", FacebookId); }
};

struct UserGoogleInfo {
    std::string GoogleId;

    void MapJson(JsonMap& json) { json("GoogleId", GoogleId); }
};

struct UserAccountInfo {
    std::string PlayFabId;
    // Optional, so that an account without this link differs from one whose link has an empty id.
    std::optional<UserFacebookInfo> FacebookInfo;
    std::optional<UserGoogleInfo> GoogleInfo;

    void MapJson(JsonMap& json) {
        json("PlayFabId", PlayFabId)("FacebookInfo", FacebookInfo)("GoogleInfo", GoogleInfo);
    }
};

/// What a login should bring along. An empty list of keys asks for all of them.
struct GetPlayerCombinedInfoRequestParams {
    // The flags start false, so a login that sets none of them requests no extra part.
    bool GetTitleData = false;
    bool GetUserAccountInfo = false;
    bool GetUserData = false;
    bool GetUserInventory = false;
    bool GetUserReadOnlyData = false;
    bool GetUserVirtualCurrency = false;
    std::vector<std::string> TitleDataKeys;
    std::vector<std::string> UserReadOnlyDataKeys;
    std::vector<std::string> UserDataKeys;

    void MapJson(JsonMap& json) {
        json("GetTitleData", GetTitleData)("GetUserAccountInfo", GetUserAccountInfo)("GetUserData", GetUserData);
        json("GetUserInventory", GetUserInventory)("GetUserReadOnlyData", GetUserReadOnlyData);
        json("GetUserVirtualCurrency", GetUserVirtualCurrency)("TitleDataKeys", TitleDataKeys);
        json("UserReadOnlyDataKeys", UserReadOnlyDataKeys)("UserDataKeys", UserDataKeys);
    }
};

// Only AccountInfo can be seen to be absent. The other parts are plain containers, so an empty one
// doesn't tell whether the player has nothing or the login didn't ask for it.
struct GetPlayerCombinedInfoResultPayload {
    std::optional<UserAccountInfo> AccountInfo;
    StringMap TitleData;
    UserDataMap UserData;
    UserDataMap UserReadOnlyData;
    std::vector<ItemInstance> UserInventory;
    CurrencyAmounts UserVirtualCurrency;

    void MapJson(JsonMap& json) {
        json("AccountInfo", AccountInfo)("TitleData", TitleData)("UserData", UserData);
        json("UserReadOnlyData", UserReadOnlyData)("UserInventory", UserInventory);
        json("UserVirtualCurrency", UserVirtualCurrency);
    }
};

/// What the four logins share.
struct LoginRequest {
    std::string TitleId;
    bool CreateAccount = false;
    GetPlayerCombinedInfoRequestParams InfoRequestParameters;

    // Not virtual: each derived login hides it with its own and calls it first. Converting a login
    // through a LoginRequest reference would therefore lose the derived fields.
    void MapJson(JsonMap& json) {
        json("TitleId", TitleId)("CreateAccount", CreateAccount)("InfoRequestParameters", InfoRequestParameters);
    }
};

struct LoginWithAndroidDeviceIDRequest : LoginRequest {
    std::string AndroidDeviceId;
    std::string AndroidDevice;
    std::string OS;

    void MapJson(JsonMap& json) {
        // Puts the shared fields into the same flat object; without this call the request would
        // lack its TitleId, CreateAccount and InfoRequestParameters.
        LoginRequest::MapJson(json);
        json("AndroidDeviceId", AndroidDeviceId)("AndroidDevice", AndroidDevice)("OS", OS);
    }
};

// The counterpart of the Android login, but the wire names differ: DeviceId and DeviceModel in
// place of AndroidDeviceId and AndroidDevice.
struct LoginWithIOSDeviceIDRequest : LoginRequest {
    std::string DeviceId;
    std::string DeviceModel;
    std::string OS;

    void MapJson(JsonMap& json) {
        LoginRequest::MapJson(json);
        json("DeviceId", DeviceId)("DeviceModel", DeviceModel)("OS", OS);
    }
};

struct LoginWithFacebookRequest : LoginRequest {
    std::string AccessToken;

    void MapJson(JsonMap& json) {
        LoginRequest::MapJson(json);
        json("AccessToken", AccessToken);
    }
};

// Sends its credential as ServerAuthCode, where the Facebook login uses AccessToken; the matching
// link requests keep the same two names.
struct LoginWithGoogleAccountRequest : LoginRequest {
    std::string ServerAuthCode;

    void MapJson(JsonMap& json) {
        LoginRequest::MapJson(json);
        json("ServerAuthCode", ServerAuthCode);
    }
};

struct EntityKey {
    std::string Id;
    std::string Type;

    void MapJson(JsonMap& json) { json("Id", Id)("Type", Type); }
};

// Adds a level of nesting, so a login's entity id is found at EntityToken.Entity.Id.
struct EntityTokenResponse {
    EntityKey Entity;

    void MapJson(JsonMap& json) { json("Entity", Entity); }
};

// BackendCall singles out this very type: it stores the SessionTicket in the BackendConnection
// before the caller's callback runs, so that a call made from that callback already carries it.
// Another result type with such a field would not be stored.
struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    EntityTokenResponse EntityToken;
    GetPlayerCombinedInfoResultPayload InfoResultPayload;

    void MapJson(JsonMap& json) {
        json("PlayFabId", PlayFabId)("SessionTicket", SessionTicket)("NewlyCreated", NewlyCreated);
        json("EntityToken", EntityToken)("InfoResultPayload", InfoResultPayload);
    }
};

// Doesn't derive from LoginRequest and names no player or title; the session ticket that goes
// along as a header tells who is calling.
struct LinkAndroidDeviceIDRequest {
    std::string AndroidDeviceId;
    std::string AndroidDevice;
    std::string OS;
    // False unless the caller asks for it, as in the other link requests.
    bool ForceLink = false;

    void MapJson(JsonMap& json) {
        json("AndroidDeviceId", AndroidDeviceId)("AndroidDevice", AndroidDevice)("OS", OS)("ForceLink", ForceLink);
    }
};

struct LinkIOSDeviceIDRequest {
    std::string DeviceId;
    std::string DeviceModel;
    std::string OS;
    bool ForceLink = false;

    void MapJson(JsonMap& json) {
        json("DeviceId", DeviceId)("DeviceModel", DeviceModel)("OS", OS)("ForceLink", ForceLink);
    }
};

struct LinkFacebookAccountRequest {
    std::string AccessToken;
    bool ForceLink = false;

    void MapJson(JsonMap& json) { json("AccessToken", AccessToken)("ForceLink", ForceLink); }
};

struct LinkGoogleAccountRequest {
    std::string ServerAuthCode;
    bool ForceLink = false;

    void MapJson(JsonMap& json) { json("ServerAuthCode", ServerAuthCode)("ForceLink", ForceLink); }
};

struct GetAccountInfoRequest {
    std::string PlayFabId;

    void MapJson(JsonMap& json) { json("PlayFabId", PlayFabId); }
};

// Holds the same account record as a login's payload, so both can be handled by the same code.
struct GetAccountInfoResult {
    UserAccountInfo AccountInfo;

    void MapJson(JsonMap& json) { json("AccountInfo", AccountInfo); }
};

struct GetTitleDataRequest {
    std::vector<std::string> Keys;

    void MapJson(JsonMap& json) { json("Keys", Keys); }
};

// Values are plain text here, without the Value wrapper of user data.
struct GetTitleDataResult {
    StringMap Data;

    void MapJson(JsonMap& json) { json("Data", Data); }
};

// Serves both GetUserData and GetUserReadOnlyData; only the path of the call tells which data is
// meant.
struct GetUserDataRequest {
    std::vector<std::string> Keys;

    void MapJson(JsonMap& json) { json("Keys", Keys); }
};

struct GetUserDataResult {
    UserDataMap Data;

    void MapJson(JsonMap& json) { json("Data", Data); }
};

// Takes bare text though reading gives records: "3" sent under "level" is read back as
// Data["level"].Value.
struct UpdateUserDataRequest {
    StringMap Data;

    void MapJson(JsonMap& json) { json("Data", Data); }
};

} // namespace backline
