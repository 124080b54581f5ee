/*
 * Checks the balance of the game's static data by walking its cities, concert groups and concerts
 * in order. One test plays the first four cities through server calls under a skipped clock; the
 * other computes scores from band power without calling the server. Both carry the stars of one
 * city forward to compare with what the next city requires.
 */
#include "model/band/GenresHelper.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "server/ServerFixture.h"

namespace backline::server {
namespace {

class Economy : public ServerFixture {
protected:
    // The base class is built first, so Data is ready to be handed to the global StaticData that
    // the model classes read.
    Economy() {
        AppModel::Initialize();
        StaticData::Init(Data.Static);
    }
    ~Economy() override { AppModel::Dispose(); }

    /// The stars of a run whose hits are worth `accuracy` of the best grade. Power above the recommended counts a
    /// quarter.
    static int StarsOf(const PerformanceDescription& concert, const std::vector<PerformerPtr>& band, float accuracy) {
        const float power = GenresHelper::TotalBandPower(band, concert.CrowdInfo);
        // With 100 recommended, a power of 140 has an excess of 40 and counts as 140 - 30 = 110.
        // At or below the recommended power the excess is zero and all of it counts.
        const float excess = std::max(0.f, power - concert.RecommendedPower);
        const float score = accuracy * concert.PowerMultiplier * (power - 0.75f * excess);
        return PerformanceProgressHelper::GetStarCount(concert, static_cast<int>(score));
    }
};

TEST_F(Economy, ThreeStarsOnEveryConcertNeverMeanWaitingOrPaying) {
    int starsOfLastCity = 0;
    for (const SagaMapNode& city : Data.Static.SagaMapNodes | std::views::take(4)) {
        // Only the previous city's stars count, not the sum so far, so the first city must require
        // none.
        ASSERT_GE(starsOfLastCity, city.StarUnlockRequirement) << city.Id;
        starsOfLastCity = 0;
        for (const int group : city.PerformanceGroups) {
            for (const int concert : Data.Static.PerformanceGroupsById.at(group).PerformanceIds()) {
                Succeed("StartPerformance", IdInput{concert});
                // The skipped time stands for the concert and lets energy return; a start without
                // enough energy would fail the test.
                Clock::Skip(std::chrono::minutes(2));
                EarnStars(concert, 3);
                starsOfLastCity += 3;
            }
        }
    }
    EXPECT_EQ(Count("performer_25"), 1);
}

TEST_F(Economy, TheFirstBandCanReachTheEndingButFiveStarsOnHardNeedABetterOne) {
    const auto firstBand = InventoryReadWrapper::GetDefaultPerformers();
    std::vector<PerformerPtr> legendsAtTheirBest;
    for (const int id : {25, 26, 27, 28})
        legendsAtTheirBest.push_back(std::make_shared<Performer>(id, 1'000'000));

    int starsOfLastCity = 0;
    for (const SagaMapNode& city : Data.Static.SagaMapNodes) {
        EXPECT_GE(starsOfLastCity, city.StarUnlockRequirement) << city.Id;
        starsOfLastCity = 0;
        for (const int group : city.PerformanceGroups) {
            for (const int id : Data.Static.PerformanceGroupsById.at(group).PerformanceIds()) {
                const auto& concert = Data.Static.PerformanceById.at(id);
                // Hard concerts add nothing here, so the first band must be able to open every
                // city without them.
                starsOfLastCity +=
                    concert.Difficulty == PerformanceDifficulty::Hard ? 0 : StarsOf(concert, firstBand, 0.8f);
                EXPECT_EQ(StarsOf(concert, legendsAtTheirBest, 0.85f), 5) << id;
                // This reads as an implication: if the concert is hard, even perfect accuracy must
                // leave the first band below five stars.
                EXPECT_TRUE(concert.Difficulty != PerformanceDifficulty::Hard || StarsOf(concert, firstBand, 1) < 5)
                    << id;
            }
        }
    }
}

} // namespace
} // namespace backline::server
