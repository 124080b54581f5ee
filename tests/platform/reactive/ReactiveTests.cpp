/*
 * Checks events, the frame scheduler, observables and coroutine routines by hooking callbacks that
 * note what they hear and comparing the notes. Except for the Event tests, which raise their event
 * directly, time moves through StepFrames and StepSeconds between subscribing and comparing.
 */
#include "platform/base/Clock.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Routine.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;

TEST(Event, ListenersMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    std::vector<std::string> heard;
    Subscription first, second, late;
    first = event.Subscribe([&](int depth) {
        heard.push_back(fmt::format("first {}", depth));
        // Without this the nested Invoke would call the listener again without end.
        first.Dispose();
        second.Dispose();
        late = event.Subscribe([&](int value) { heard.push_back(fmt::format("late {}", value)); });
        event.Invoke(depth + 1);
    });
    second = event.Subscribe([&](int) { heard.push_back("second"); });

    event.Invoke(0);

    // The outer raise of 0 reaches neither second, disposed before its turn, nor late, added while
    // it was under way.
    EXPECT_THAT(heard, ElementsAre("first 0", "late 1"));
}

TEST(Event, AListenerMayDestroyIt) {
    auto event = std::make_unique<Event<>>();
    const auto destroyer = event->Subscribe([&] { event.reset(); });
    const auto later = event->Subscribe([] { ADD_FAILURE() << "heard a destroyed event"; });

    event->Invoke();

    EXPECT_FALSE(later.IsActive());
}

TEST(Scheduler, NextFrameMeansALaterFrameWhereverItWasPosted) {
    std::vector<std::int64_t> frames;
    const auto note = [&] { frames.push_back(Clock::Frame()); };
    Subscription timer;
    const auto early = Scheduler::EveryFrame(FramePhase::Input, [&] {
        // Both are posted in frame 1, so 2 is the earliest frame they may run in, and the nested
        // Post follows in 3.
        if (Clock::Frame() > 1)
            return;
        timer = Scheduler::Timer(0, note);
        Scheduler::Post([&] {
            note();
            Scheduler::Post(note);
        });
    });

    StepFrames(4);

    EXPECT_THAT(frames, ElementsAre(2, 2, 3));
}

TEST(Scheduler, AnExceptionStopsOnlyItsCallback) {
    const LogCapture log;
    int ticks = 0;
    const auto failing = Scheduler::Interval(0.5, [] { throw Exception("broken string"); });
    const auto counting = Scheduler::Interval(0.5, [&] { ++ticks; });

    // Ticks fall at 0.5 and 1; two logged errors show that the failing interval stays scheduled.
    StepSeconds(1);

    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(log.Errors, testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("broken string"))));
}

TEST(Observable, ThrottleDeliversTheLatestAfterQuietAndEndsWithItsSubscription) {
    const Subject<int> numbers;
    std::vector<int> heard;
    auto subscription =
        numbers.DistinctUntilChanged().Throttle(2).Subscribe([&](int value) { heard.push_back(value); });

    // The repeated 2 is dropped before Throttle, so it does not restart the quiet begun at second
    // 1, and 2 arrives at second 3.
    for (const int value : {1, 2, 2}) {
        numbers.OnNext(value);
        StepSeconds(1);
    }
    EXPECT_THAT(heard, ElementsAre(2));

    numbers.OnNext(3);
    subscription.Dispose();
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_FALSE(numbers.HasObservers());
}

TEST(Observable, TakeWhileStaysShutAndDelayFrameKeepsTheOrder) {
    const Subject<int> numbers;
    std::vector<int> heard;
    const auto subscription =
        numbers.TakeWhile([](int value) { return value > 0; }).DelayFrame(2).Subscribe([&](int value) {
            heard.push_back(value);
        });

    // The 0 shuts the gate for the positive 3 too, but must not cut off the values already
    // delayed.
    for (const int value : {1, 2, 0, 3})
        numbers.OnNext(value);
    StepFrames();
    EXPECT_TRUE(heard.empty());
    StepFrames();
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

Routine Rehearse(AsyncResult<int> tempo, std::vector<int>& steps, Subscription& self) {
    steps.push_back(0);
    co_await WaitForSeconds(1);
    steps.push_back(co_await tempo);
    // The body runs on to its next co_await and is not resumed, so -1 is not added. The first wait
    // lets the caller assign self before this.
    self.Dispose();
    co_await WaitForFrame();
    steps.push_back(-1);
}

TEST(Routine, WaitsForTimeAndResultsAndMayStopItself) {
    const AsyncResult<int> tempo;
    std::vector<int> steps;
    Subscription running;
    running = StartRoutine(Rehearse(tempo, steps, running));

    StepSeconds(2);
    EXPECT_THAT(steps, ElementsAre(0));
    tempo.Setter()(120);
    StepFrames(5);
    EXPECT_THAT(steps, ElementsAre(0, 120));
}

} // namespace
} // namespace backline
