/*
 * Checks the points of a hit, the adjustment of band power, the ticks of a hold and the song clock
 * with fixed numbers and no scene. The score tests build a ScoreHelper through RuleFor, from
 * MixedLevel or an empty level, and the clock test drives a TimeKeeper by hand.
 */
#include "concert/clock/TimeKeeper.h"
#include "concert/score/LevelStatsHelper.h"
#include "concert/score/ScoreHelper.h"
#include "model/data/ConcertData.h"
#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using enum RhythmGameGesture;
using enum RhythmGameHitType;

/// 60 taps, 20 flicks, and 10 holds of 4 ticks.
RhythmGameLevelInfo MixedLevel() {
    auto level = RhythmGameLevelInfo::New(2);
    level.Metre.Bpm = 120;
    for (int beat = 0; beat < 80; ++beat)
        level.Lanes[0].Items.insert({beat < 60 ? Tap : Flick, beat});
    for (int beat = 0; beat < 20; beat += 2)
        level.Lanes[1].Items.insert({.Type = Hold, .Beat = beat, .HoldGesture = {1, 2}});
    return level;
}

ScoreHelper RuleFor(const RhythmGameLevelInfo& level,
                    std::map<RhythmGameGesture, float> weights = {{Tap, 1}, {Hold, 0.5f}, {Flick, 2}}) {
    return {
        level, {.RecommendedPower = 1000, .PowerMultiplier = 10}, {.SkillBonuses = {{Perfect, 1.2f}}}, weights, 0.2f};
}

TEST(Score, AHitIsWorthItsShareOfTheLevel) {
    const ScoreHelper rule = RuleFor(MixedLevel());
    // A power of 1200 is adjusted to 1050, and times 10 that is 10500. The level weighs 60 * 1 +
    // 20 * 2 + 10 * 4 * 0.5 = 120, so a tap is worth 87.5, and the Perfect bonus of 1.2 makes it
    // 105.
    EXPECT_FLOAT_EQ(rule.CalculateFretPoints(1200, {Perfect, Tap}), 105);
    EXPECT_FLOAT_EQ(rule.CalculateFretPoints(1200, {Perfect, Hold}), 52.5f);
    EXPECT_FLOAT_EQ(rule.CalculateFretPoints(1200, {Perfect, Flick}), 210);
    EXPECT_EQ(rule.CalculateFretPoints(1200, {Great, Tap}), 0);
    // A level without notes must give 0 and not divide by its weight of 0.
    EXPECT_EQ(RuleFor(RhythmGameLevelInfo::New(1)).CalculateFretPoints(1200, {Perfect, Tap}), 0);
    EXPECT_THROW(RuleFor(MixedLevel(), {{Tap, 1}, {Flick, 1}}), Exception);
}

TEST(Score, PowerAboveTheRecommendedCountsLessAndOnlySoFar) {
    const ScoreHelper rule = RuleFor(MixedLevel());
    // Power above 1000 counts a quarter, so 200 extra become 50. For 4000 that would make 1750,
    // which is held to 1500.
    for (const auto& [power, adjusted] : {std::pair{900, 900}, {1200, 1050}, {4000, 1500}})
        EXPECT_EQ(rule.GetAdjustedBandPower(power, 1000), adjusted);
}

TEST(Score, AHoldOfWholeTicksGetsNoExtraOne) {
    // Four pieces are one beat of 0.4 seconds, exactly two ticks of 0.2; a rounding error must not
    // add a third.
    EXPECT_EQ(LevelStatsHelper::TicksPerHold({0, 4}, {.Bpm = 150, .PiecesPerBeat = 4}, 0.2f), 2);
}

TEST(SongClock, HalvesItsErrorEachSecondButNeverLurches) {
    TimeKeeper clock(10.2f, 1);
    // The clock is now 0.2 ahead. A second later half of that is gone: 11.2 - 0.1.
    clock.SyncTime(10);
    for (int frame = 0; frame < 60; ++frame)
        clock.AddTime(1.0f / 60);
    EXPECT_NEAR(clock.Time(), 11.1f, 1e-4f);

    // Half of an error of 1 would be 0.5, but one second corrects at most 0.3, so 0.7 remains in
    // either direction.
    for (const float error : {1.0f, -1.0f}) {
        clock.SyncTime(clock.Time() - error);
        clock.AddTime(1);
        EXPECT_NEAR(clock.DeltaTime(), 1 - 0.3f * error, 1e-5f);
        EXPECT_NEAR(clock.Desync(), 0.7f * error, 1e-5f);
    }
}

} // namespace
} // namespace backline
