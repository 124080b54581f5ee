/*
 * Reads title data, user data and inventory, and stores user data and telemetry events within
 * fixed size limits. The reading calls copy from the caller or from call.Titles, and user data
 * passes through SelectUserData to keep the requested keys. The writing calls check sizes with
 * Require, whose exception takes back whatever the call has changed.
 */
#include "platform/base/Ranges.h"
#include "server/calls/Call.h"

namespace backline::server {

namespace {

using enum PlayFabErrorCode;

constexpr std::size_t MaxNameLength = 128;
// Counted in bytes, as string sizes are: 16384 for a user data value or an event's payload.
constexpr std::size_t MaxValueLength = 16 * 1024;
constexpr std::size_t MaxKeysPerPlayer = 64;

EmptyRecord WriteUserData(Call& call, const UpdateUserDataRequest& request) {
    // No more can be kept, and a body of many keys would otherwise be gone through in line with every other call.
    Require(request.Data.size() <= MaxKeysPerPlayer, DataLengthExceeded, "The player has too many keys");
    // Taken once before the loop, so the entries written below cannot affect which keys are
    // refused.
    const StringMap readOnly = call.Caller.ReadOnlyData();
    for (const auto& [key, value] : request.Data) {
        Require(!key.empty() && key.size() <= MaxNameLength, InvalidParams, "A key is empty or too long");
        Require(!readOnly.contains(key), NotAuthorized, fmt::format("The key {} is read-only", key));
        Require(value.size() <= MaxValueLength, DataLengthExceeded, "A value is too long");
        // Written as the loop goes; if a later key is refused, the earlier ones are taken back
        // with the call.
        call.Caller.Data[key] = value;
    }
    // Counts the merged result, as overwriting adds no key: 60 stored and 10 sent, 6 of them
    // already there, make 64 and pass, but with 5 there they make 65 and fail.
    Require(call.Caller.Data.size() <= MaxKeysPerPlayer, DataLengthExceeded, "The player has too many keys");
    return {};
}

EmptyRecord WriteEvents(Call& call, const WriteEventsRequest& request) {
    for (const EventContents& event : request.Events) {
        // The namespace may be empty, the name may not.
        Require(!event.Name.empty() && std::max(event.Name.size(), event.EventNamespace.size()) <= MaxNameLength,
                InvalidParams, "An event's name is empty or too long");
        Require(event.PayloadJSON.size() <= MaxValueLength, DataLengthExceeded, "An event's payload is too long");
    }
    // Reached only once every event has passed, so a batch is stored whole or not at all.
    call.Tables.AppendEvents(call.Caller, request.Events);
    return {};
}

} // namespace

// Goes through the data rather than the keys, so a requested key that does not exist is left out,
// and one requested twice appears once.
UserDataMap SelectUserData(const StringMap& data, const std::vector<std::string>& keys) {
    UserDataMap selected;
    for (const auto& [key, value] : data) {
        if (keys.empty() || Contains(keys, key))
            selected[key] = {value};
    }
    return selected;
}

void AddDataCalls(Routes& routes) {
    using namespace PlayFabClientAPI;

    routes.Add(GetTitleData, [](Call& call, const auto& request) {
        return GetTitleDataResult{call.Titles.Read(request.Keys, call.Now, call.ContentUrl)};
    });
    routes.Add(GetUserData, [](Call& call, const auto& request) {
        return GetUserDataResult{SelectUserData(call.Caller.Data, request.Keys)};
    });
    routes.Add(GetUserReadOnlyData, [](Call& call, const auto& request) {
        return GetUserDataResult{SelectUserData(call.Caller.ReadOnlyData(), request.Keys)};
    });
    routes.Add(GetUserInventory, [](Call& call, EmptyRecord) {
        const Player& caller = call.Caller;
        return GetUserInventoryResult{caller.Inventory, caller.Balances, caller.EnergyTime, caller.DailyChestTime,
                                      caller.SongLibraryLevel};
    });
    routes.Add(UpdateUserData, WriteUserData);
    routes.Add(PlayFabEventsAPI::WriteTelemetryEvents, WriteEvents);
}

} // namespace backline::server
