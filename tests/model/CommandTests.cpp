/*
 * Checks what a command promises its caller, using commands whose work is a lambda. Reports runs a
 * command and gathers its callbacks as text, and the tests read that text before and after
 * stepping frames to see when each report arrives.
 */
#include "model/commands/CombinedCmd.h"
#include "support/LogCapture.h"
#include "support/Reports.h"

#include <gmock/gmock.h>

#include <thread>

namespace backline {
namespace {

using namespace testing;

/// Does whatever it is given.
struct Scripted : CmdBase {
    explicit Scripted(std::function<void(Scripted&)> work) : Work(std::move(work)) {}
    void Execute() override { Work(*this); }

    using CmdBase::Fail;
    using CmdBase::Step;
    using CmdBase::Succeed;
    std::function<void(Scripted&)> Work;
};

CmdPtr Succeeding() {
    return MakeCmd<Scripted>([](Scripted& cmd) { cmd.Succeed(); });
}

TEST(Command, AReportFromAnotherThreadArrivesOnTheMainThread) {
    // The thread is joined before Execute returns, so an empty report next shows that delivery
    // waits for a frame, not for the thread.
    const Reports reports(MakeCmd<Scripted>([](Scripted& cmd) { std::thread([&] { cmd.Succeed(); }).join(); }));
    EXPECT_EQ(reports.SoFar(), "");
    StepFrames();
    EXPECT_EQ(reports.SoFar(), "ok finishing");
}

TEST(Command, AThrowingCallbackChangesNothing) {
    const LogCapture logs;
    const CmdPtr command = Succeeding();
    // The exception is logged and swallowed, and the callbacks of Reports still run.
    command->IfOk([] { throw Exception("careless caller"); });
    EXPECT_EQ(Reports(command).SoFar(), "ok finishing");
    EXPECT_THAT(logs.Errors, ElementsAre(HasSubstr("careless caller")));
}

TEST(Command, LivesUntilItHasFinishedAndNoLonger) {
    std::weak_ptr<CmdBase> watched;
    {
        const auto command =
            MakeCmd<Scripted>([](Scripted& cmd) { Scheduler::Post(cmd.Step([&cmd] { cmd.Succeed(); })); });
        watched = command;
        // The callback holds its own command, a cycle that would keep it alive for ever unless
        // finishing drops the callbacks.
        command->IfError([command](const Exception&) {}).Execute();
    }
    EXPECT_FALSE(watched.expired());
    StepFrames();
    EXPECT_TRUE(watched.expired());
}

TEST(CombinedCmd, StartsNextFrameAndStopsAtTheFirstError) {
    const LogCapture logs;
    // Failing and throwing must look the same to the chain.
    const std::function<void(Scripted&)> failures[] = {[](Scripted& cmd) { cmd.Fail("no"); },
                                                       [](Scripted&) { throw Exception("no"); }};
    for (const auto& failure : failures) {
        std::vector<float> progress;
        const auto never = MakeCmd<Scripted>([](Scripted&) { ADD_FAILURE() << "ran after the error"; });
        const auto chain = MakeCmd<CombinedCmd>(std::vector<CmdPtr>{Succeeding(), MakeCmd<Scripted>(failure), never});
        chain->ProgressCallback([&](float share) { progress.push_back(share); });

        const Reports reports(chain);
        EXPECT_EQ(reports.SoFar(), "starting");
        StepFrames();
        EXPECT_EQ(reports.SoFar(), FailedWith("no"));
        // One of three commands finished before the error, and the failed one adds no progress.
        EXPECT_THAT(progress, ElementsAre(FloatEq(1.0f / 3)));
    }
    EXPECT_EQ(ReportsOf<CombinedCmd>(std::vector{Succeeding(), Succeeding()}), Succeeded);
}

} // namespace
} // namespace backline
