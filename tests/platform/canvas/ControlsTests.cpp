/*
 * Checks how touches, keys and typed text reach the canvas controls. The tests build a screen from
 * markup, post input through the fixture and then look at the recorded clicks, the edits or the
 * control's own state. Where a test posts events without stepping a frame, they are handled
 * together in the next one, and several tests rest on that.
 */
#include "platform/canvas/CanvasFixture.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/input/Fingers.h"

namespace backline {
namespace {

using testing::ElementsAre;

constexpr glm::vec2 Middle{960, 540};

class Controls : public CanvasFixture {
protected:
    void ShowButtons(std::string_view content) {
        Show(content);
        // Each button owns its subscription and adds its object's name to Clicks, so the list
        // shows both which buttons clicked and in what order.
        for (Button* button : Root->GetAllInChildren<Button>())
            button->Own(button->OnClick.Subscribe([this, button] { Clicks.push_back(button->Owner().Name); }));
    }

    std::vector<std::string> Clicks;
};

TEST_F(Controls, ATouchGoesToWhatIsDrawnOnTop) {
    // "Under" covers the middle of the screen and comes first, so whatever follows is drawn over
    // it unless its sorting says otherwise. The clipped case has a 4000 panel over the middle, but
    // its 100 clip lies at the top. The turned bar is centred at y 240; upright, its 800 length
    // runs from -160 to 640 and so covers 540.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Object name="Over"><Panel/></Object>)", "Over"},
        {R"(<Object><Panel Blocks="false"/><Text Value="Words"/></Object>)", "Under"},
        {R"(<Object alpha="0"><Object><Panel/></Object></Object>)", "Under"},
        {R"(<Object><CanvasGroup BlocksRaycasts="false"/><Object><Canvas OverrideSorting="true"/><Panel/></Object></Object>)",
         "Under"},
        {R"(<Object clip="true" anchor="top" size="100"><Object size="4000"><Panel/></Object></Object>)", "Under"},
        {R"(<Object><Canvas OverrideSorting="true" SortingOrder="-1"/><Panel/></Object>)", "Under"},
        {R"(<Object name="Lifted"><Canvas OverrideSorting="true"/><Panel/></Object><Object><Panel/></Object>)",
         "Lifted"},
        {R"(<Object name="Turned" at="0 -300" size="800 20" rotation="90"><Panel/></Object>)", "Turned"},
    };
    for (const auto& [content, name] : cases) {
        Show(fmt::format(R"(<Object name="Under"><TouchArea/></Object>{})", content));
        EXPECT_EQ(HitTest(Middle)->Name, name) << content;
        Root->Destroy();
    }
}

TEST_F(Controls, AButtonClicksWhenTheFingerLiftsOverIt) {
    ShowButtons(R"(<Object name="Go" size="200"><Button/><Object><Panel/><ProgressBar/></Object></Object>)");
    Touch(TouchAction::Down, Middle);
    EXPECT_TRUE(Fingers::All().front().StartedOverGui);
    // Lifting away from the button cancels the click, although the finger went down on it.
    Touch(TouchAction::Up, {0, 0});
    Fingers::Lift(Fingers::Press(Middle));
    Find<Button>("Go").SetInteractable(false);
    Tap(Middle);
    EXPECT_THAT(Clicks, ElementsAre());

    Find<Button>("Go").SetInteractable(true);
    Tap(Middle);
    EXPECT_THAT(Clicks, ElementsAre("Go"));

    Touch(TouchAction::Down, Middle);
    // The button goes while the finger is still down, so the lift has nothing left to click and
    // the count stays at 1.
    Root->Find("Go")->Destroy();
    StepFrames();
    Touch(TouchAction::Up, Middle);
    EXPECT_EQ(Clicks.size(), 1u);
}

TEST_F(Controls, TwoFingersThatLiftTogetherClickOnce) {
    ShowButtons(R"(<Object name="Confirm" size="200"><Button/></Object>
                   <Object name="Cancel" anchor="bottom-left" size="200"><Button Escape="true"/></Object>)");
    for (const auto action : {TouchAction::Down, TouchAction::Up}) {
        Input::Post(TouchEvent{1, action, Middle});
        Input::Post(TouchEvent{2, action, {100, 100}});
    }
    // No frame has been stepped since the touches were posted, so both taps and Escape fall into
    // one frame. Only the first click counts, and the other two ways to press Cancel are ignored.
    Press(Key::Escape);
    EXPECT_THAT(Clicks, ElementsAre("Confirm"));
}

TEST_F(Controls, EscapePressesOnlyAButtonWithinReach) {
    // A backdrop that closes an open list is reached around the list, which covers its middle.
    ShowButtons(R"(<Object name="Back" anchor="top-left" size="90"><Button Escape="true"/></Object>
                   <Object name="Popup"><Panel/><Object name="Close" size="90"><Button Escape="true"/></Object>
                     <Object name="List" size="400"><Canvas OverrideSorting="true" SortingOrder="10"/>
                       <Object name="Outside" size="8000"><Button Escape="true"/></Object>
                       <Object name="Sheet"><Panel/></Object>
                     </Object>
                   </Object>)");
    // Four presses give three clicks. "Outside" goes first, then "Close" once the list is gone.
    // With "Close" gone too, the popup's panel still covers "Back", so the third press does
    // nothing until the popup is destroyed.
    for (const std::string_view gone : {"List", "Close", "Popup"}) {
        Press(Key::Escape);
        Root->Find(gone)->Destroy();
    }
    Press(Key::Escape);
    EXPECT_THAT(Clicks, ElementsAre("Outside", "Close", "Back"));
}

TEST_F(Controls, AFlungListCoastsStopsAtItsEndAndClicksNothing) {
    ShowButtons(R"(<Object name="List" size="400" clip="true"><ScrollView Content="Content"/>
                     <Object name="Content" anchor="top" size="fill 900"><Button/></Object>
                   </Object>)");
    const auto& list = Find<ScrollView>("List");
    Touch(TouchAction::Down, Middle);
    // Each move takes a frame of its own, so the list is already following the finger when it
    // lifts.
    for (const float rise : {40, 80, 120})
        Touch(TouchAction::Move, Middle + glm::vec2(0, rise));
    EXPECT_FLOAT_EQ(list.Offset(), 120);
    Touch(TouchAction::Up, Middle + glm::vec2(0, 160));
    StepSeconds(3);
    // Content of 900 in a view of 400 can scroll by 500 at most.
    EXPECT_FLOAT_EQ(list.Offset(), 500);
    EXPECT_THAT(Clicks, ElementsAre());

    // Shrinking the content moves its end to 600 - 400 = 200, and the list must come back from 500
    // by itself.
    Find<LayoutRect>("Content").SetFixedSize({400, 600});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(list.Offset(), 200);
}

TEST_F(Controls, AScrollbarIsHeldWhereItWasTouched) {
    Show(
        R"(<Object name="Bar" anchor="bottom-left" size="1000 40"><Scrollbar Knob="Knob" Size="0.2" Value="5" MaxValue="10"/>
              <Object name="Knob" margin="0"/>
            </Object>)");
    // The knob takes 0.2 of 1000, which is 200, and has 800 left to travel. Value 5 of 10 puts it
    // at 400.
    EXPECT_EQ(Box("Knob"), "400 0 200 40");
    // The touch lands 10 pixels inside the knob. The knob keeps that distance instead of jumping
    // to centre on the finger, so moving by 200 takes it from 400 to 600.
    Touch(TouchAction::Down, {410, 20});
    EXPECT_NEAR(Find<Slider>("Bar").Value(), 5, 1e-4);
    Touch(TouchAction::Move, {610, 20});
    EXPECT_EQ(Box("Knob"), "600 0 200 40");
    // The lift's own position counts as well, and a finger beyond the end of the bar gives the
    // largest value.
    Touch(TouchAction::Up, {1900, 20});
    EXPECT_EQ(Find<Slider>("Bar").Value(), 10);
}

TEST_F(Controls, AFieldEditsWholeCharactersAndKeepsTheKeysFromTheGame) {
    ShowButtons(R"(<Object name="Back" anchor="top-left" size="90"><Button Escape="true"/></Object>
                   <Object name="Field" size="400 80"><InputField Value="old" CharacterLimit="4"/></Object>)");
    auto& field = Find<InputField>("Field");
    std::vector<std::string> edits;
    field.Own(field.OnEndEdit.Subscribe([&](const std::string& text) { edits.push_back(text); }));

    Tap(Middle);
    // The typed text replaces "old". The line break is dropped and the limit of 4 cuts off the
    // "c", leaving "aé夜b". Left steps before the "b" and Backspace removes the whole "夜", though
    // it takes several bytes.
    Input::Post(TextEvent{"aé\n夜bc"});
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_FALSE(Keys::WentDown(Key::Backspace));
    // While the field is being edited, Escape ends the edit and does not reach the "Back" button.
    Press(Key::Escape);
    EXPECT_THAT(Clicks, ElementsAre());

    field.Content = InputContent::Integer;
    Clipboard::SetText("-1,2x");
    Tap(Middle);
    Input::Post(KeyEvent{Key::Control, KeyAction::Press});
    Press(Key::V);
    // A tap elsewhere ends the edit. Of the pasted "-1,2x" only the sign and the digits are kept.
    Tap({0, 0});
    EXPECT_THAT(edits, ElementsAre("aéb", "-12"));
}

} // namespace
} // namespace backline
