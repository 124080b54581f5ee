/*
 * Checks how a city's row of star chests shows what can be claimed while the star count is still
 * animating. The static data gives one city four thresholds and a collectible of four pieces; each
 * piece the user owns stands for one claimed chest. The row takes the stars before and after a
 * performance and updates itself when a piece is added.
 */
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/Collectables.h"
#include "screens/worldmap/StarChests.h"

namespace backline {
namespace {

constexpr int City = 3;
constexpr int Piece = 30;

class StarChests : public testing::Test {
protected:
    void SetUp() override {
        AppModel::Initialize();
        StaticData data;
        data.Collectables = {{.Id = Piece, .PieceCount = PieceCount::Four}};
        data.StarCollectibles = {{.MapNode = City, .StarThresholds = {3, 6, 9, 12}, .CollectibleId = Piece}};
        StaticData::Init(data);
        // One piece owned from the start, so the first chest, at 3 stars, is already collected.
        AppModel::WriteUser().Collectables().IncrementQuantity(Piece);
    }

    /// The states and the step delays of the chests.
    std::vector<std::pair<int, int>> Chests() const {
        std::vector<std::pair<int, int>> chests;
        for (const auto& chest : Row->Chests.ToVector())
            chests.emplace_back(chest->State.Value(), chest->IsCollectableDelay.Value().StepDelay);
        return chests;
    }

    std::shared_ptr<SagaMapNodeStarCollectablesViewModel> Row = MakeViewModel<SagaMapNodeStarCollectablesViewModel>();
};

// Ten stars earned, five of them yet to be counted: the chests at 6 and 9 open as the count passes them.
TEST_F(StarChests, AClaimWhileStarsAreStillBeingCountedKeepsTheNextChestWaiting) {
    using enum StarCollectableChestViewModel::ChestState;
    Row->Set(AppModel::ReadUser(), City, 1, {5, 10}, 12);
    // The chest at 9 is idle although ten stars reach it, because chests are claimed in order and
    // the one at 6 is still open. The chest at 12 is out of reach and has no delay to wait for.
    EXPECT_THAT(Chests(), testing::ElementsAre(std::pair{int(Collected), 5}, std::pair{int(Collectable), 5},
                                               std::pair{int(Idle), 5}, std::pair{int(Idle), 0}));
    // Collectable by its state, but not yet to be pressed: the delay of the count has still to
    // run.
    EXPECT_FALSE(Row->Chests[1]->IsCollectable.Value());

    AppModel::WriteUser().Collectables().IncrementQuantity(Piece);
    AppModel::ReadUser().Collectables().CollectableUpdated.OnNext(Piece);
    EXPECT_THAT(Chests(), testing::ElementsAre(std::pair{int(Collected), 5}, std::pair{int(Collected), 5},
                                               std::pair{int(Collectable), 5}, std::pair{int(Idle), 0}));
    EXPECT_FALSE(Row->Chests[2]->IsCollectable.Value());

    Row->Set(AppModel::ReadUser(), City, 1, {10, 10}, 12);
    // With the same count before and after there is nothing to animate. The delay is then -1, and
    // the chest can be claimed at once.
    EXPECT_EQ(Chests()[2], std::pair(int(Collectable), -1));
    EXPECT_TRUE(Row->Chests[2]->IsCollectable.Value());
}

} // namespace
} // namespace backline
