#pragma once

#include "platform/sdk/backend/BackendClient.h"

#include <string>
#include <vector>

namespace backline {

struct PostedBody {
    std::string_view Path;
    std::string Json;
};

/// `{<members>"<list>":[<item>,...]}` of about 1 MiB, each item made from its number.
inline std::string ManyItems(std::string_view members, std::string_view list, std::string_view item) {
    std::string body = fmt::format(R"({{{}"{}":[)", members, list);
    for (int i = 0; body.size() < 1024 * 1024 - 200; ++i)
        body += fmt::format(fmt::runtime(item), i) + ",";
    body.back() = ']';
    return body + "}";
}

/// Bodies of about 1 MiB, each a call's list with as many items as fit: the keys of GetUserData, a login's keys and
/// telemetry events.
inline std::vector<PostedBody> LongLists() {
    return {{PlayFabClientAPI::GetUserData.Path, ManyItems("", "Keys", R"("k{}")")},
            {PlayFabClientAPI::LoginWithAndroidDeviceID.Path,
             ManyItems(R"("TitleId":"BLDEV","AndroidDeviceId":"many","InfoRequestParameters":{"GetUserData":true,)",
                       "UserDataKeys", R"("k{}")") +
                 "}"},
            {PlayFabEventsAPI::WriteTelemetryEvents.Path, ManyItems("", "Events", R"({{"Name":"e{}"}})")}};
}

} // namespace backline
