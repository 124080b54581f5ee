/*
 * Drives tweens through hand-made frames and checks the values their setters receive and when
 * their callbacks run. Step stands in for the main loop: it sets the frame's length on the clock,
 * then runs the animation phase, in which playing tweens advance. No real time passes, so each
 * expected value follows from the seconds stepped.
 */
#include "platform/animation/Tween.h"

#include "platform/base/Clock.h"
#include "platform/reactive/Scheduler.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;

void Step(double seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        Clock::BeginFrame(seconds);
        Scheduler::RunPhase(FramePhase::Animation);
    }
}

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
    for (const auto& [name, ease] : EnumEntries<Ease>) {
        // Neighbouring samples may differ by at most 0.02, which a jump would exceed. Step is left
        // out because jumping is its purpose.
        for (int i = 0; ease != Ease::Step && i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << name << " at " << i;
    }
    EXPECT_FLOAT_EQ(Eased(DefaultEase, 0.5f), 0.75f);
}

TEST(Tween, EndsExactlyOnItsTargetAndCompletesOnce) {
    int value = 0;
    int completions = 0;
    Tween tween;
    // The target fits an int but not a float, whose neighbours lie 128 apart at this size, so an
    // end value computed in float would miss it.
    tween.To(5, 2'000'000'001, 0.3f, [&](int step) { value = step; }).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 5);
    // 17 frames make 0.283 s, just short of the 0.3 s; the next one reaches it.
    Step(1.0 / 60, 17);
    EXPECT_EQ(completions, 0);
    Step(1.0 / 60);
    EXPECT_EQ(value, 2'000'000'001);
    Step(1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, KillingLeavesTheValueWhereItStands) {
    float value = 0;
    const auto set = [&](float step) { value = step; };
    // Release hands the running tween to owner, so it outlives the temporary Tween. After a
    // quarter of the way from 0 to 4 the value is 1, and disposing neither moves it on nor
    // completes it.
    auto owner = Tween().To(0.0f, 4, 1, set, Ease::Linear).OnComplete([] { FAIL(); }).Release();
    Step(0.25);
    owner.Dispose();
    Step(1);
    EXPECT_EQ(value, 1);
}

TEST(Tween, OneLongFrameRunsASequenceInOrder) {
    std::vector<int> seen;
    const auto note = [&](int value) { seen.push_back(value); };
    Tween tween;
    tween.Restart()
        .Wait(1)
        .Then(0, 1, 1, note)
        .With(0, 2, 0.5f, note)
        .Call([&] { note(3); })
        .Then(4, 8, 4, note, Ease::Linear);
    Step(0.5);
    EXPECT_THAT(seen, ElementsAre());
    Step(2.5);
    tween.Complete();
    // At 3 s both one-second steps are over and the last is a quarter through, at 5. The 2 follows
    // the 1 although With ends sooner: steps run in the order they were added.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 5, 8));
    EXPECT_FALSE(tween.IsPlaying());
}

TEST(Tween, LoopsCarryTheRemainderOver) {
    float restarting = 0;
    float yoyo = 0;
    Tween first;
    Tween second;
    first
        .To(
            0.0f, 4, 1, [&](float value) { restarting = value; }, Ease::Linear)
        .Loop();
    second
        .To(
            0.0f, 4, 1, [&](float value) { yoyo = value; }, Ease::Linear)
        .Loop(2, Tween::LoopType::Yoyo);
    // A quarter into the second pass, the restarting loop is at 1 and the yoyo, on its way back
    // from 4, at 3.
    Step(1.25);
    EXPECT_EQ(restarting, 1);
    EXPECT_EQ(yoyo, 3);
    Step(1.25);
    EXPECT_EQ(restarting, 2);
    EXPECT_EQ(yoyo, 0);
    EXPECT_FALSE(second.IsPlaying());
}

TEST(Tween, ACallbackMayRestartOrDestroyIt) {
    auto tween = std::make_unique<Tween>();
    std::vector<int> seen;
    const auto second = [&](int value) {
        seen.push_back(value);
        if (value == 15)
            tween.reset();
    };
    tween->To(0, 1, 1, [](int) {}).OnComplete([&] { tween->To(10, 20, 2, second, Ease::Linear); });
    // The first frame ends the first tween and starts the second, which sends its 10 at once. The
    // second frame sends 15, whose setter destroys the tween, so the remaining frames must send
    // nothing.
    Step(1, 4);
    EXPECT_THAT(seen, ElementsAre(10, 15));
}

} // namespace
} // namespace backline
