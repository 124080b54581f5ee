#include "platform/base/Clock.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>

// Every test runs on the stepped clock, in a data folder of its own.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const backline::TemporaryDirectory data;
    backline::SetDataDirectory(data.Path());
    backline::Clock::UseStepped(backline::DateTime::FromCalendar(2025, 3, 12, 12));
    return RUN_ALL_TESTS();
}
