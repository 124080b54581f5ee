/*
 * Checks that StartAfresh destroys the run's globals in the reverse order of their making and sets
 * the clock back to frame zero, no longer stepped. The two local types report from their
 * destructors into a vector that outlives them.
 */
#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

TEST(FreshStart, DropsWhatTheRunKeptNewestFirstAndMakesItAnewOnItsNextUse) {
    struct Older {
        ~Older() {
            if (Diary)
                Diary->push_back("older");
        }
        std::vector<std::string>* Diary = nullptr;
        int Value = 0;
    };
    // Made after the older one, so it still finds the older one's value when it goes.
    struct Newer {
        ~Newer() {
            if (Diary)
                Diary->push_back(fmt::format("newer saw {}", RunGlobal<Older>().Value));
        }
        std::vector<std::string>* Diary = nullptr;
    };
    std::vector<std::string> dropped;
    RunGlobal<Older>().Diary = &dropped;
    RunGlobal<Older>().Value = 7;
    RunGlobal<Newer>().Diary = &dropped;
    StepFrames(2);

    StartAfresh();
    EXPECT_THAT(dropped, testing::ElementsAre("newer saw 7", "older"));
    // This makes a new Older whose Diary is null, so its destructor writes nothing to `dropped`
    // once the test has returned.
    EXPECT_EQ(RunGlobal<Older>().Value, 0);
    EXPECT_EQ(Clock::Frame(), 0);
    EXPECT_FALSE(Clock::IsStepped());
}

} // namespace
} // namespace backline
