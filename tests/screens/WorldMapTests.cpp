/*
 * Opens the world map view in an online game and checks which city it settles on.
 */
#include "model/contracts/ILocalSettings.h"
#include "platform/scene/Prefab.h"
#include "support/OnlineGame.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {
namespace {

using WorldMap = OnlineGame;

TEST_F(WorldMap, OpensOnTheLastCityOrOnTheFirstWhenThatIsGone) {
    auto& settings = Resolve<ILocalSettings>();
    // City 3 exists and is kept. City 77 does not, so the view falls back to 1 and stores that in
    // the settings, all without logging an error.
    for (const auto& [stored, shown] : {std::pair(3, 3), {77, 1}}) {
        settings.SetLastMapNode(stored);
        Object& map = Prefab::Parse("<Object><WorldMapView/></Object>")->Instantiate();
        StepFrames(2);
        EXPECT_EQ(settings.LastMapNode(), shown);
        map.Destroy();
    }
    EXPECT_THAT(Logs.Errors, testing::IsEmpty());
}

} // namespace
} // namespace backline
