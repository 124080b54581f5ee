#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/scene/Application.h"
#include "platform/sdk/backend/BackendClient.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

namespace backline {
namespace {

/// Every test starts as the game does on a new device, whatever ran before it in this process: on the stepped clock,
/// in an empty data folder, speaking English. When it ends, the game quits and the process starts afresh.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        setenv("LC_ALL", "C.UTF-8", 1);
        _data.emplace();
        SetDataDirectory(_data->Path());
        Clock::UseStepped(DateTime::FromCalendar(2025, 3, 12, 12));
        BackendConnection::Current().ExtraPatience = std::chrono::seconds(25);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Application::Shutdown();
        StartAfresh();
        _data.reset();
    }

    std::optional<TemporaryDirectory> _data;
};

} // namespace
} // namespace backline

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new backline::FreshStart);
    return RUN_ALL_TESTS();
}
