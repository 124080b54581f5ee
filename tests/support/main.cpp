#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/sdk/backend/BackendClient.h"

#include <gmock/gmock.h>

// Every test runs on the stepped clock, in a data folder of its own.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const backline::TemporaryDirectory data;
    backline::SetDataDirectory(data.Path());
    backline::Clock::UseStepped(backline::DateTime::FromCalendar(2025, 3, 12, 12));
    backline::BackendConnection::Current().ExtraPatience = std::chrono::seconds(25);
    return RUN_ALL_TESTS();
}
