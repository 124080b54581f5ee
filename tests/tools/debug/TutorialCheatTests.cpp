/*
 * Marks the tutorials complete in one go while the first upload is held back, then compares three
 * views of the result: the player's own list, the logged uploads and what the server holds.
 */
#include "model/client/PlayerDataKeys.h"
#include "model/user/Tutorial.h"
#include "support/LossyRelay.h"
#include "support/OnlineGame.h"
#include "support/WireClient.h"
#include "tools/debug/options/StoryCheats.h"

namespace backline {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;
using TutorialCheatsOnline = OnlineGame;

TEST_F(TutorialCheatsOnline, MarkingAllCompleteUploadsEightListsAndTheServerKeepsTheLast) {
    LossyRelay relay;
    // The first upload takes the long way, and the others would overtake it.
    relay.Hold(PlayFabClientAPI::UpdateUserData.Path, 300ms);
    // Uploads logged before the cheat must not be counted.
    Logs.Lines.clear();
    TutorialCheats::MarkALLTutorialsAsComplete();
    Settle();

    std::vector<TutorialName> all;
    for (const auto& tutorial : EnumEntries<TutorialName>)
        all.push_back(tutorial.Value);
    EXPECT_THAT(AppModel::ReadUser().Tutorial().GetCompletedTutorials(), ElementsAreArray(all));
    const auto uploads = std::ranges::count_if(Logs.Lines, [](const std::string& line) {
        return line.find("Successfully updated ftue progress") != line.npos;
    });
    // One upload is expected for each entry of the enum.
    EXPECT_EQ(uploads, all.size());
    // Asks with the game's own ticket, so the data read is that of the same player, but past the
    // game's model.
    const WireClient server{BackendConnection::Current().Url, BackendConnection::Current().SessionTicket};
    const auto held = server.Call(PlayFabClientAPI::GetUserData, {{PlayerDataKey::FtueProgress}}).Data;
    ASSERT_TRUE(held.contains(PlayerDataKey::FtueProgress));
    // The full list must be the one that stays. Had the delayed first upload landed last, the
    // server would hold a shorter one.
    EXPECT_EQ(held.at(PlayerDataKey::FtueProgress).Value, ToJson(all));
}

} // namespace
} // namespace backline
