#include "app/Game.h"
#include "model/contracts/Navigation.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/SignIn.h"
#include "platform/sdk/StandInSheets.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/ScriptedBackend.h"
#include "ui/viewmodels/Properties.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

/// The whole game, whose first login finds its account deleted: the real server never says so.
class LoginChooser : public testing::Test {
protected:
    // The real address is read before the scripted backend is made and put back only once the
    // chooser shows, so the first login meets the script and the later ones the real server.
    void SetUp() override {
        const std::string realServer = BackendConnection::Current().Url;
        _deleted.emplace().Script(PlayFabClientAPI::LoginWithAndroidDeviceID.Path,
                                  {ScriptedBackend::Error(400, PlayFabErrorCode::AccountDeleted)});
        ASSERT_TRUE(Shows("login-title"));
        BackendConnection::Current().Url = realServer;
    }

    static bool Shows(std::string_view textKey) {
        return StepUntil(
            [&] { return std::ranges::count(Scenes::FindAll<Text>(), Localize(textKey), &Text::Value) > 0; }, 5);
    }

    // Steps half a second before looking for the button and again after the click, so that screens
    // can settle. A missing button fails the test but returns only from here, not from the test
    // that called.
    static void Press(std::string_view name) {
        StepSeconds(0.5);
        const auto buttons = Scenes::FindAll<Button>();
        const auto button =
            std::ranges::find(buttons, name, [](const Button* each) { return std::string_view(each->Owner().Name); });
        ASSERT_NE(button, buttons.end()) << name;
        (*button)->Click();
        StepSeconds(0.5);
    }

    static bool ReachesTheTerms() {
        return StepUntil([] { return !Resolve<IPopups>().AllPopupsClosed(); }) &&
               AppModel::ReadUser().Account().IsLoggedIn;
    }

private:
    // Members are destroyed from the last to the first: the scripted backend goes before the game,
    // and the log capture outlasts both.
    LogCapture _logs;
    Game _game{{.Display = {.Offscreen = true}}};
    std::optional<ScriptedBackend> _deleted;
};

TEST_F(LoginChooser, TheDeviceStartsANewAccount) {
    Press("Device");
    EXPECT_TRUE(ReachesTheTerms());
}

TEST_F(LoginChooser, ItComesBackUntilASignInSucceeds) {
    auto& sheets = sdk::StandInSheets::Instance();
    for (const char* provider : {"Facebook", "GooglePlay"}) {
        Press(provider);
        sheets.Answer("Cancel");
        EXPECT_TRUE(Shows("login-title")) << provider;
        EXPECT_TRUE(Resolve<IPopups>().AllPopupsClosed()) << provider;
    }

    // Unlike a cancelled sheet, this failure ends in an error popup, which has to be closed before
    // the next provider can be pressed.
    sdk::SignIn::Facebook().Faults.Start.Arm("CONNECTION_FAILURE");
    Press("Facebook");
    sheets.Answer("SignIn");
    EXPECT_TRUE(Shows("LoginPopup-error-content-InternetIssue"));
    Press("Close");

    Press("GooglePlay");
    sheets.Answer("SignIn");
    EXPECT_TRUE(ReachesTheTerms());
    EXPECT_TRUE(AppModel::ReadUser().Account().GoogleLinked);
}

} // namespace
} // namespace backline
