/*
 * Records that carry server functions, leaderboards and events to and from the backend as JSON.
 * Each record's MapJson pairs the JSON keys with its members, so a member left out there does not
 * travel in the body. Lists nest: a leaderboard result maps its entries, and a write request its
 * events, through their own MapJson.
 */
#pragma once

#include "platform/base/Json.h"

#include <vector>

namespace backline {

struct ExecuteFunctionRequest {
    std::string FunctionName;
    /// JSON text, which travels as one string.
    std::string FunctionParameter;
    /// Travels as X-Request-Id. Give a retry the id of the first attempt, and the backend acts on only one of them.
    std::string RequestId;

    // RequestId is left out on purpose, as it travels as a header. A key added here would change
    // the body.
    void MapJson(JsonMap& json) { json("FunctionName", FunctionName)("FunctionParameter", FunctionParameter); }
};

struct ExecuteFunctionResult {
    std::string FunctionName;
    int ExecutionTimeMilliseconds = 0;
    // Raw JSON, unlike the request's parameter, which is JSON text inside a string.
    RawJson FunctionResult;
    bool FunctionResultTooLarge = false;

    void MapJson(JsonMap& json) {
        json("FunctionName", FunctionName)("ExecutionTimeMilliseconds", ExecutionTimeMilliseconds);
        json("FunctionResult", FunctionResult)("FunctionResultTooLarge", FunctionResultTooLarge);
    }
};

struct ExecuteCloudScriptRequest {
    std::string FunctionName;
    // Goes into the body as JSON itself, where ExecuteFunctionRequest sends a string. Text quoted
    // for one does not fit the other.
    RawJson FunctionParameter;
    /// As in ExecuteFunctionRequest.
    std::string RequestId;

    void MapJson(JsonMap& json) { json("FunctionName", FunctionName)("FunctionParameter", FunctionParameter); }
};

struct ExecuteCloudScriptResult {
    std::string FunctionName;
    RawJson FunctionResult;

    void MapJson(JsonMap& json) { json("FunctionName", FunctionName)("FunctionResult", FunctionResult); }
};

struct GetLeaderboardRequest {
    std::string StatisticName;
    int StartPosition = 0;
    // Starts at 0 and is sent as it stands, so the caller has to set it.
    int MaxResultsCount = 0;

    void MapJson(JsonMap& json) {
        json("StatisticName", StatisticName)("StartPosition", StartPosition)("MaxResultsCount", MaxResultsCount);
    }
};

struct GetLeaderboardAroundPlayerRequest {
    std::string StatisticName;
    // The player around whom the entries are wanted. It takes the place of StartPosition in
    // GetLeaderboardRequest.
    std::string PlayFabId;
    int MaxResultsCount = 0;

    void MapJson(JsonMap& json) {
        json("StatisticName", StatisticName)("PlayFabId", PlayFabId)("MaxResultsCount", MaxResultsCount);
    }
};

struct PlayerLeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    /// Counted from 0.
    int Position = 0;
    int StatValue = 0;

    void MapJson(JsonMap& json) {
        json("PlayFabId", PlayFabId)("DisplayName", DisplayName)("Position", Position)("StatValue", StatValue);
    }
};

struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard;

    void MapJson(JsonMap& json) { json("Leaderboard", Leaderboard); }
};

struct EventContents {
    std::string Name;
    std::string EventNamespace;
    // JSON text, sent as one string and not as a nested object.
    std::string PayloadJSON;
    DateTime OriginalTimestamp;

    void MapJson(JsonMap& json) {
        json("Name", Name)("EventNamespace", EventNamespace)("PayloadJSON", PayloadJSON);
        json("OriginalTimestamp", OriginalTimestamp);
    }
};

struct WriteEventsRequest {
    std::vector<EventContents> Events;

    void MapJson(JsonMap& json) { json("Events", Events); }
};

} // namespace backline
