/*
 * Exercises the object pool and the single-instance behaviour on live scene objects. Destroying
 * and preloading take effect over frames, so the tests step frames before they look at the
 * outcome.
 */
#include "core/pools/SimplePool.h"
#include "core/pools/SingletonBehaviour.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

std::shared_ptr<Prefab> Note() {
    return Prefab::Parse(R"(<Object name="Note"/>)");
}

TEST(Pool, ReusesTheOldestIdleInstanceAndPassesOverDestroyedOnes) {
    Object& lane = Object::Create("Lane");
    SimpleGameObjectPool pool(Note(), 2, &lane);
    EXPECT_FALSE(lane.Children()[0]->IsActiveSelf());
    Object& first = pool.Rent();
    Object& second = pool.Rent();
    EXPECT_TRUE(first.IsActiveSelf());
    // The idle child seen above was handed out, so two rentals leave two children and not three.
    EXPECT_EQ(lane.Children().size(), 2u);
    Object& third = pool.Rent();

    pool.Return(third);
    pool.Return(second);
    pool.Return(first);
    third.Destroy();
    StepFrames();
    // They came back in the order third, second, first; with third destroyed while idle, second
    // has waited longest.
    EXPECT_EQ(&pool.Rent(), &second);

    pool.Dispose();
    StepFrames();
    // Dispose destroys the idle first and leaves the rented second alone.
    EXPECT_EQ(lane.Children().size(), 1u) << "only the rented one is left";
    EXPECT_THROW(pool.Rent(), Exception);
}

TEST(Pool, PreloadsAFewAFrameAndShrinksToAShare) {
    SimpleGameObjectPool pool(Note());
    bool completed = false;
    pool.PreloadAsync(10, 3, [&] { completed = true; });
    // The first batch of 3 is there before a frame is stepped, the last holds the one left over,
    // and completion is reported a frame after the count reaches 10.
    for (const int count : {3, 6, 9, 10}) {
        EXPECT_EQ(pool.Count(), count);
        EXPECT_FALSE(completed);
        StepFrames();
    }
    EXPECT_TRUE(completed);

    // A share above 1 removes nothing, 0.5 of 10 leaves 5, and 0.1 of 5 falls below the minimum of
    // 2, which wins.
    for (const auto& [ratio, left] : {std::pair(1.5f, 10), {0.5f, 5}, {0.1f, 2}}) {
        pool.Shrink(ratio, 2);
        EXPECT_EQ(pool.Count(), left);
    }
}

TEST(SingletonBehaviour, KeepsTheFirstOfSeveralAndIsGoneOnceTheGameQuits) {
    struct Director : SingletonBehaviour<Director> {};
    const LogCapture log;
    const Director& first = Object::Create("First").Add<Director>();
    // A Handle can be asked whether its object still exists; a plain reference would dangle after
    // the next frame.
    const Handle<Director> second = Object::Create("Second").Add<Director>();

    EXPECT_EQ(Director::Instance(), &first);
    StepFrames();
    EXPECT_FALSE(second);
    Application::Shutdown();
    EXPECT_EQ(Director::Instance(), nullptr);
}

} // namespace
} // namespace backline
