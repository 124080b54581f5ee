/*
 * Checks the game's rules as plain functions: each test passes in small settings and a state, and
 * for energy also the present time, then compares the result. Time is a fixed value, so no test
 * waits or depends on the clock.
 */
#include "model/data/StaticData.h"
#include "model/rules/CollectableRules.h"
#include "model/rules/EnergyRules.h"
#include "model/rules/PerformanceProgressHelper.h"
#include "model/rules/PerformerRules.h"
#include "model/rules/SongRules.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// One point every 300 seconds, up to 10.
constexpr EnergySystem TenAtFiveMinutes{.MaxEnergyForRegen = 10, .RegenRate = 300};
const DateTime Now = DateTime::FromCalendar(2025, 1, 1);

TEST(Energy, RegeneratesInWholePeriodsUpToTheCap) {
    const struct {
        int Stored;
        TimeSpan Ago;
        int Current;
        int SecondsTillFull;
        std::optional<DateTime> NextPoint;
    } cases[] = {
        {3, 1000s, 6, 1100, Now + 200s},  {3, 1199s, 6, 901, Now + 1s},
        {3, 1201s, 7, 899, Now + 299s},   {3, 3h, 10, 0, std::nullopt},
        {15, 1000s, 15, 0, std::nullopt}, {0, Now - DateTime::Min(), 10, 0, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(TotalSeconds(test.Ago));
        const StoredEnergy energy{test.Stored, Now - test.Ago};
        EXPECT_EQ(EnergyRules::CurrentAmount(TenAtFiveMinutes, energy, Now), test.Current);
        EXPECT_EQ(EnergyRules::SecondsTillFull(TenAtFiveMinutes, energy, Now), test.SecondsTillFull);
        EXPECT_EQ(EnergyRules::NextPointTime(TenAtFiveMinutes, energy, Now), test.NextPoint);
    }
}

TEST(Energy, ARateOfZeroRegeneratesNothing) {
    const EnergySystem still{.MaxEnergyForRegen = 10};
    EXPECT_EQ(EnergyRules::CurrentAmount(still, {3, Now - 3h}, Now), 3);
    EXPECT_EQ(EnergyRules::NextPointTime(still, {3, Now - 3h}, Now), std::nullopt);
}

TEST(Energy, FoldingKeepsThePointUnderWayButNoTimeSpentFull) {
    // Three points used up 900 of the 1000 seconds, and the other 100 stay credited to the next
    // point. Once full, the time is set to Now, so spending a point later does not refund hours
    // spent at the cap.
    EXPECT_EQ(EnergyRules::Regenerated(TenAtFiveMinutes, {3, Now - 1000s}, Now), (StoredEnergy{6, Now - 100s}));
    EXPECT_EQ(EnergyRules::Regenerated(TenAtFiveMinutes, {3, Now - 3h}, Now), (StoredEnergy{10, Now}));
}

TEST(SongLibrary, OffersOneLevelOrAsManyAsMakeRoom) {
    StaticData data;
    // Without settings the offer is the present level, with no room and no price.
    EXPECT_EQ(SongRules::LibraryOffer(data, 2, 0), (SongLibraryOffer{2, 0, 0}));

    data.SongLibrarySettings = {{1, 10, 0}, {2, 15, 100}, {3, 25, 200}, {4, 40, 300}};
    // Level 2 adds 5 places at 100 each.
    EXPECT_EQ(SongRules::LibraryOffer(data, 1, 10), (SongLibraryOffer{2, 5, 500}));
    // Level 2 would be full with 15 songs, so the offer goes on to level 3: 5 places at 100 and 10
    // at 200.
    EXPECT_EQ(SongRules::LibraryOffer(data, 1, 15), (SongLibraryOffer{3, 15, 2500}));
    // No level holds more than 40, so the offer stops at the last one: 500 + 2000 + 4500.
    EXPECT_EQ(SongRules::LibraryOffer(data, 1, 40), (SongLibraryOffer{4, 30, 7000}));
    EXPECT_EQ(SongRules::LibraryOffer(data, 4, 3), (SongLibraryOffer{4, 0, 0}));
}

TEST(PerformerLevels, FollowTheThresholdsOfTheRarity) {
    using enum CharacterRarity;
    StaticData data;
    // The rows are out of order on purpose. A zero threshold ends the ladder, so Common stops at
    // level 3 while Epic, with 600 there, goes on to 4.
    data.PerformerLevels = {{3, 0, 0, 0, 600}, {1, 100, 0, 0, 100}, {2, 300, 0, 0, 300}};

    for (const auto& [xp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {10'000, 3}})
        EXPECT_EQ(PerformerRules::GetLevel(data, xp, Common), level) << xp;
    EXPECT_EQ(PerformerRules::GetMaxLevel(data, Common), 3);
    EXPECT_EQ(PerformerRules::GetMaxLevel(data, Epic), 4);
    EXPECT_EQ(PerformerRules::GetNextLevelXpThreshold(data, 2, Common), 300);

    // 700 is past Epic's last threshold, 600, and no row describes level 4.
    EXPECT_THAT([&] { PerformerRules::GetLevel(data, 700, Epic); },
                ThrowsMessage<Exception>(StrEq("Invalid XP: 700, rarity: Epic.")));
    EXPECT_THAT([&] { PerformerRules::GetMaxLevel(data, None); },
                ThrowsMessage<Exception>(StrEq("Invalid rarity: None")));
    EXPECT_EQ(PerformerRules::GetLevel(data, 0, None), 1);
}

TEST(Stars, AreEarnedInOrder) {
    using namespace PerformanceProgressHelper;
    PerformanceDescription concert{
        .StarThresholds = {0.5f, 1.0f, 1.5f}, .RecommendedPower = 1000, .PowerMultiplier = 2};
    // Threshold times power times multiplier: 0.5 * 1000 * 2 = 1000.
    EXPECT_THAT(CalculateStarPoints(concert), ElementsAre(1000, 2000, 3000));
    for (const auto& [score, stars] : {std::pair{999, 0}, {1999, 1}, {3000, 3}, {99'999, 3}})
        EXPECT_EQ(GetStarCount(concert, score), stars) << score;
    // Asking for more stars than there are gives the points of the last one.
    EXPECT_EQ(GetPointsForStars(concert, 4), 3000);
    EXPECT_EQ(GetPointsForStars(concert, 0), 0);

    concert.StarThresholds = {1.0f, 0.5f};
    // 1500 passes the second star's 1000 but not the first's 2000, and counting stops at the first
    // miss.
    EXPECT_EQ(GetStarCount(concert, 1500), 0);

    const PerformanceDescription halves{.StarThresholds = {2.5f, 3.5f}, .RecommendedPower = 1, .PowerMultiplier = 1};
    // Halves round to the even number: 2.5 to 2 and 3.5 to 4.
    EXPECT_THAT(CalculateStarPoints(halves), ElementsAre(2, 4));
}

TEST(CollectableRules, StateAndClaimsFollowThePieces) {
    using enum CollectableState;
    const CollectableDescription poster{.PieceCount = PieceCount::Four};
    for (const auto& [pieces, state] :
         {std::pair{-1, Locked}, {0, Locked}, {3, InProgress}, {4, Unlockable}, {5, Unlockable}})
        EXPECT_EQ(CollectableRules::GetState(poster, pieces, false), state) << pieces;
    // The unlocked flag outweighs the piece count.
    EXPECT_EQ(CollectableRules::GetState(poster, 0, true), Unlocked);

    const StarCollectible chests{.StarThresholds = {2, 5}};
    // With one chest claimed, the next needs 5 stars. With both claimed, no number of stars helps.
    EXPECT_FALSE(CollectableRules::CanClaimNextPiece(chests, 1, 4));
    EXPECT_TRUE(CollectableRules::CanClaimNextPiece(chests, 1, 5));
    EXPECT_FALSE(CollectableRules::CanClaimNextPiece(chests, 2, 99));
}

} // namespace
} // namespace backline
