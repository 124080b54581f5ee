#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Exception.h"

#include <string>

namespace backline {

enum class PlayFabErrorCode {
    Success = 0,
    /// The backend was not reached, or did not answer in time.
    ConnectionError = 2,
    /// What came back was not one of the backend's answers.
    JsonParseError = 3,
    UnkownError = 500,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    InvalidTitleId = 1004,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    AccountNotLinked = 1014,
    ReceiptAlreadyUsed = 1022,
    UnknownError = 1039,
    ItemNotFound = 1047,
    ItemAlreadyOwned = 1048,
    WrongPrice = 1053,
    InsufficientFunds = 1059,
    BodyTooLarge = 1068,
    NotAuthenticated = 1074,
    InvalidAccount = 1078,
    NotAuthorized = 1089,
    LinkedDeviceAlreadyClaimed = 1118,
    ServiceUnavailable = 1123,
    DownstreamServiceUnavailable = 1127,
    DAULimitExceeded = 1129,
    ConcurrentEditError = 1133,
    DataLengthExceeded = 1146,
    APIClientRequestRateLimitExceeded = 1199,
    AdLimitReached = 1270,
    DataUpdateRateExceeded = 1287,
    AccountDeleted = 1322,
    APIConcurrentRequestLimitExceeded = 1342,
    CallNotFound = 1400,
    /// The backend had no room on its disk to keep what the call changed, so it changed nothing.
    DiskFull = 1507,
};
BACKLINE_ENUM(PlayFabErrorCode, Success, ConnectionError, JsonParseError, UnkownError, InvalidParams, AccountNotFound,
              AccountBanned, InvalidTitleId, AccountAlreadyLinked, LinkedAccountAlreadyClaimed, AccountNotLinked,
              ReceiptAlreadyUsed, UnknownError, ItemNotFound, ItemAlreadyOwned, WrongPrice, InsufficientFunds,
              BodyTooLarge, NotAuthenticated, InvalidAccount, NotAuthorized, LinkedDeviceAlreadyClaimed,
              ServiceUnavailable, DownstreamServiceUnavailable, DAULimitExceeded, ConcurrentEditError,
              DataLengthExceeded, APIClientRequestRateLimitExceeded, AdLimitReached, DataUpdateRateExceeded,
              AccountDeleted, APIConcurrentRequestLimitExceeded, CallNotFound, DiskFull)

/// Why a backend call failed.
struct PlayFabError {
    /// 0 when no answer came.
    int HttpCode = 0;
    PlayFabErrorCode Error = PlayFabErrorCode::UnknownError;
    std::string ErrorMessage;
    /// The call's path, such as "/Client/GetTitleData".
    std::string ApiEndpoint;
    /// No connection was made, so the call never reached the backend.
    bool WasNotSent = false;

    /// The code's name, or its number when it has none.
    std::string ErrorName() const;
    /// The call was sent and no answer of the backend's came, so it may have been carried out all the same.
    bool AnswerIsLost() const;
    /// The backend answered: what the call did is known.
    bool WasAnswered() const { return !WasNotSent && !AnswerIsLost(); }
    std::string GenerateErrorReport() const;
    /// "Status: message", as a DiskFull failure when the backend had no room.
    Exception ToException() const;
};

} // namespace backline
