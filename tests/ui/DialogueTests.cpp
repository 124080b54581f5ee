/*
 * Shows a dialogue segment that has an id but no lines, and expects it to close once, leave no
 * view behind and still be recorded as completed in the player's narrative.
 */
#include "model/user/Narrative.h"
#include "platform/scene/Prefab.h"
#include "support/OnlineGame.h"
#include "ui/story/MultiCharacterDialogs.h"

namespace backline {
namespace {

using Dialogues = OnlineGame;

TEST_F(Dialogues, ASegmentWithoutLinesIsCompletedAtOnce) {
    auto& dialogs = Object::Create("Dialogues").Add<MultiCharacterDialogs>();
    dialogs.DialogViewPrefab = Prefab::Parse("<Object><MultiCharacterDialogSegmentView/></Object>");
    int closed = 0;
    // Subscribed before the segment is shown, so that a close raised inside that very call is
    // counted too.
    const Subscription counting = dialogs.DialogClosedEvent.Subscribe([&] { ++closed; });
    dialogs.ShowCharacterDialogSegment({.SegmentId = 4}, std::nullopt, 0);
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialogs.Owner().Children().empty());
    EXPECT_TRUE(AppModel::ReadUser().Narrative().IsNarrativeSegmentCompleted(4));
}

} // namespace
} // namespace backline
