/*
 * Decides by example whether the ratings prompt opens, waits in the queue or stays shut. Count
 * reports an occasion that makes the prompt due at the third call, while OpenIfEligible asks for
 * it directly. Screens records both popups and queued items, so a test can tell the two ways
 * apart. While a tutorial runs the prompt is queued, without one it opens at once, and a player
 * who has rated by then does not get it.
 */
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/data/StaticData.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "model/user/Tutorial.h"
#include "platform/base/Files.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "support/Frames.h"
#include "support/OnlineGame.h"
#include "ui/ratings/RatingsPrompt.h"

namespace backline {
namespace {

namespace Prefs = VivizevavoPlayerPrefs;

/// A new player, for whom the first tutorial is under way.
class RatingsPromptRule : public testing::Test {
protected:
    void SetUp() override {
        AppModel::Initialize();
        // One recorder answers for both interfaces. The container does not own it, so the fixture
        // has to keep it alive.
        ServiceContainer::Instance().RegisterUnowned<IPopups>(Screens);
        ServiceContainer::Instance().RegisterUnowned<IFormQueue>(Screens);
        StaticData data;
        // Names the preference that the prompt sets once it has been shown; the last test reads it
        // under this name.
        data.GeneralSettings.RPHasShownInSessionKey = "ShownInSession";
        StaticData::Init(data);
        WriteFile(DataDirectory() / "Scenes/Hub.xml", "<Object/>", Durability::Rebuildable);
        Resources::SetDirectory(DataDirectory());
    }

    static void Count() { RatingsPrompt::CountOccasion("Concerts", 3); }

    RecordedScreens Screens;
};

TEST_F(RatingsPromptRule, ATutorialDelaysThePromptButNotTheCount) {
    // The third occasion reaches the limit of 3 and sets the stored count back to 0.
    for (const std::int64_t stored : {1, 2, 0}) {
        Count();
        EXPECT_EQ(Prefs::GetLong("Concerts"), stored);
    }
    Count();
    EXPECT_EQ(Prefs::GetLong("Concerts"), 0) << "nothing counts once the prompt is due in this run";
    EXPECT_TRUE(Screens.PopupStates.empty());
    ASSERT_EQ(Screens.Queued.size(), 1u);

    IQueueItem& prompt = *Screens.Queued.front();
    Scenes::Load("Hub");
    EXPECT_FALSE(prompt.IsAllowedToShow());
    // Nothing but the tutorial changes between the two checks, so it alone was holding the prompt
    // back.
    AppModel::WriteUser().Tutorial().IsEnabled = false;
    EXPECT_TRUE(prompt.IsAllowedToShow());
    prompt.Show();
    EXPECT_EQ(Screens.PopupStates.size(), 1u);
}

TEST_F(RatingsPromptRule, AHeldPromptDoesNotOpenOnceThePlayerHasRated) {
    RatingsPrompt::OpenIfEligible();
    ASSERT_EQ(Screens.Queued.size(), 1u);
    Scenes::Load("Hub");
    // With the tutorial out of the way, only the rating is left to stop the prompt.
    AppModel::WriteUser().Tutorial().IsEnabled = false;
    // From the settings, which open the prompt whenever they are asked.
    AppModel::WriteUser().Account().HasPlayerReviewed = true;
    // Show is called without asking IsAllowedToShow, so the prompt has to look at the rating again
    // when it opens.
    Screens.Queued.front()->Show();
    EXPECT_TRUE(Screens.PopupStates.empty());
}

TEST_F(RatingsPromptRule, OutsideATutorialThePromptOpensAtOnce) {
    AppModel::WriteUser().Tutorial().IsEnabled = false;
    for (int i = 0; i < 3; ++i)
        Count();
    EXPECT_EQ(Screens.PopupStates.size(), 1u);
    EXPECT_TRUE(Screens.Queued.empty());
    EXPECT_TRUE(Prefs::GetBool("ShownInSession"));
}

} // namespace
} // namespace backline
