#include "core/localization/Localizer.h"
#include "platform/base/Json.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/sdk/StandInSheets.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

TEST(StandInSheets, EveryOutcomeHasAButtonAndWaitingSheetsFollowOneAnother) {
    const LogCapture log;
    // Registered before the prefab is instantiated, so that its parts can find a localizer from
    // the start.
    ServiceContainer::Instance()
        .Register<ILocalizer>(std::make_shared<Localizer>())
        .Register(FromJson<TextTable>(Resources::Load<TextAsset>("Loc/english_builtin.json")->Text));
    const Object& root = Resources::Load<Prefab>("StandIns/StandIns")->Instantiate();

    using enum sdk::SheetKind;
    const sdk::Sheet sheets[] = {{Purchase, "Bag of Gems", "4.99 USD", {"Buy", "Cancel"}},
                                 {Video, "Resume", "", {"Watch", "Skip"}},
                                 {SignIn, "Google Play", "", {"SignIn", "Cancel"}},
                                 {Link, "https://backline.example/terms", "", {"Close"}}};
    std::vector<std::string> buttons;
    std::vector<std::string> answered;
    for (const sdk::Sheet& sheet : sheets) {
        // The path, such as PurchaseSheet/Buy, both finds the button below and marks the answer it
        // gives.
        const auto path = fmt::format("{}Sheet/", EnumName(sheet.Kind));
        // A sheet is asked once per outcome, since one press answers it: 2 + 2 + 2 + 1 makes seven
        // questions.
        for (const auto& outcome : sheet.Outcomes) {
            buttons.push_back(path + outcome);
            // path is captured by copy because it ends with this pass of the loop, long before the
            // answer comes.
            sdk::StandInSheets::Instance().Ask(
                sheet, [&, path](std::string_view answer) { answered.push_back(path + std::string(answer)); });
        }
    }

    for (const auto& button : buttons) {
        // Gives the next sheet time to appear before the position of its button is read.
        StepSeconds(0.5);
        const glm::vec2 point = root.Find(button)->Require<LayoutRect>().ScreenRect().Center();
        for (const auto action : {TouchAction::Down, TouchAction::Up}) {
            // Down and up are posted with frames between them, at the same point, so that they
            // make a tap.
            Input::Post(TouchEvent{.Action = action, .Position = point});
            StepFrames(2);
        }
    }

    // Equal lists mean that every question was answered once and in the order asked.
    EXPECT_EQ(answered, buttons);
    EXPECT_TRUE(root.Children().empty()) << "a sheet is still showing";
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

} // namespace
} // namespace backline
