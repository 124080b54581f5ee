/*
 * Runs the static data download once online and once offline, and checks that one line in the log
 * tells the outcome.
 */
#include "platform/net/Http.h"
#include "support/OnlineGame.h"
#include "tools/debug/options/DeviceTools.h"

namespace backline {
namespace {

using testing::Contains;
using DeviceToolsOnline = OnlineGame;

TEST_F(DeviceToolsOnline, DownloadingTheStaticDataWritesALineWhetherItWorkedOrNot) {
    struct Case {
        bool IsOffline;
        std::string Line;
    };
    for (const auto& [isOffline, line] :
         {Case{false, "Static data downloaded."}, Case{true, "Static data was not downloaded: ConnectionError"}}) {
        SCOPED_TRACE(line);
        Http::Simulate({.IsOffline = isOffline});
        // Lines from logging in or from the previous case would upset the count below.
        Logs.Lines.clear();
        DeviceTools::DownloadStaticData();
        Settle();
        EXPECT_THAT(Logs.Lines, Contains(line));
        // Both messages contain "downloaded", so a count of one also rules out that success and
        // failure are reported together.
        EXPECT_EQ(
            std::ranges::count_if(
                Logs.Lines, [](const std::string& shown) { return shown.find("downloaded") != std::string::npos; }),
            1);
    }
    Http::Simulate({});
}

} // namespace
} // namespace backline
