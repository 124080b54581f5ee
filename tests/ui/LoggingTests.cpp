/*
 * Sends log calls through EngineLogFactory and compares what reaches the console and the two
 * report services. The fixture initialises both managers, hands them to the factory and installs
 * it; the tests then log through Log and read the captured lines and the journals. Backtrace takes
 * errors from the start, Firebase only after frames have been stepped.
 */
#include "core/services/BacktraceManager.h"
#include "core/services/FirebaseManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/logging/EngineLogFactory.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Logger Log{"Hub"};

class Logging : public testing::Test {
protected:
    Logging() {
        // The expected lines contain times of day, so the zone is fixed before anything is logged.
        setenv("TZ", "UTC", 1);
        const auto firebase = std::make_shared<FirebaseManager>();
        const auto backtrace = std::make_shared<BacktraceManager>();
        firebase->Init();
        backtrace->Init();
        SetLogFactory(std::make_shared<EngineLogFactory>(firebase, backtrace));
        // Console exists before this body runs and may have caught lines of the set-up, while a
        // test compares the whole list.
        Console.Lines.clear();
    }

    LogCapture Console;
    const sdk::Journal Firebase{"crash-reports"};
    const sdk::Journal Backtrace{"error-reports"};
};

TEST_F(Logging, OnlyErrorsAndFatalExceptionsAreReported) {
    Log.Info("opened", Exception("harmless"));
    Log.Fatal("unreported");
    Log.Error("failed", Exception("the cause"));
    Log.Fatal("lost", Exception("the end"));

    // The error's line leaves out its exception, unlike those of the info and the fatal call; its
    // cause is looked for in the report below.
    EXPECT_THAT(Console.Lines,
                testing::ElementsAre("2025-03-12 12:00:00.000 [INFO] Hub - opened Exception:General: harmless",
                                     "2025-03-12 12:00:00.000 [FATAL] Hub - unreported",
                                     "2025-03-12 12:00:00.000 [ERROR] Hub - failed",
                                     "2025-03-12 12:00:00.000 [FATAL] Hub - lost Exception:General: the end"));
    // A report takes one line: one for the error and one for the fatal call with an exception.
    EXPECT_EQ(std::ranges::count(Backtrace.Read(), '\n'), 2);
    EXPECT_THAT(Backtrace.Read(),
                testing::AllOf(HasSubstr("the cause"), HasSubstr("the end"), HasSubstr("ClientVersion")));
}

TEST_F(Logging, FirebaseHearsNothingUntilItIsReadyAndThenGetsBreadcrumbs) {
    Log.Error("too early");
    StepFrames();
    Log.Debug("on the way");
    // The last byte is not valid UTF-8, and the report has to arrive in spite of it.
    Log.Error("in time \xff");

    EXPECT_THAT(Backtrace.Read(), HasSubstr("too early"));
    // The debug line shows up as a breadcrumb of the later error, which is reported as General
    // although it came without an exception.
    EXPECT_THAT(Firebase.Read(),
                testing::AllOf(Not(HasSubstr("too early")), HasSubstr("on the way"), HasSubstr("General: in time")));
}

} // namespace
} // namespace backline
