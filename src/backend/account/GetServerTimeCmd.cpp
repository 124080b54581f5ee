/*
 * Estimates the backend's clock from one request and stores how far the device's clock runs ahead
 * of it.
 */
#include "backend/account/GetServerTimeCmd.h"

#include "model/user/AppModel.h"
#include "platform/base/Clock.h"

namespace backline {

void GetServerTimeCmd::BeforeSend() {
    _sentAt = Clock::UtcNow();
}

void GetServerTimeCmd::OnSuccess(const ServerTimeOutput& output) {
    const DateTime now = Clock::UtcNow();
    // Sent at 100 s and answered at 104 s with 90, the server time is 90 + 2 = 92 and the stored
    // difference 12 s.
    const DateTime serverTime = DateTime::FromUnixSeconds(output.UnixTime) + (now - _sentAt) / 2;
    AppModel::SetServerTimeDifference(now - serverTime);
}

} // namespace backline
