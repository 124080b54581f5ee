/*
 * Checks where layout puts rectangles and how it follows changes of content, text and screen size.
 * Most tests show a piece of markup and compare the box of a named object in screen pixels. The
 * later ones change something after the first layout and step frames, to see that sizes settle,
 * are announced once for each change and go back when the cause is gone.
 */
#include "platform/canvas/CanvasFixture.h"
#include "platform/canvas/graphics/Text.h"

namespace backline {
namespace {

using Layouts = CanvasFixture;

TEST_F(Layouts, PlacesRectangles) {
    // Margins run left, top, right, bottom: "10 20 30 40" leaves 1920 - 40 by 1080 - 60, at 10 40.
    // In the column, the inactive child and the empty one take neither room nor spacing, so 100 +
    // 20 + 60 = 180 is centred from 630 down to 450. The first grid fits three cells of 600 with
    // two gaps of 20 across 1920, which puts the fifth child second in the second row. A cell
    // height of 0 shares 1080 between the rows.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Object name="A" margin="10 20 30 40"/>)", "10 40 1880 1020"},
        {R"(<Object name="A" anchor="top-right" margin="48" at="0 -2" size="100 50"/>)", "1772 980 100 50"},
        {R"(<Object name="A" anchor="bottom" size="fill 100" margin="20"/>)", "20 20 1880 100"},
        {R"(<Object name="A" anchor="0.5 0 1 0.5"/>)", "960 0 960 540"},
        {R"(<Object name="A" anchor="bottom-left" padding="10"><Object size="80 30" margin="5"/>
            <Object size="900" floating="true"/></Object>)",
         "0 0 110 60"},
        // Fixed, then two shares to one of the 1500 that are left.
        {R"(<Row Spacing="10"/><Object size="400"/><Object size="fill" grow="2"/><Object name="A" size="fill"/>)",
         "1420 0 500 1080"},
        {R"(<Column Spacing="20" Align="center"/><Object size="100"/><Object size="50" active="false"/>
            <Object><Row/></Object><Object name="A" size="200 60" anchor="right"/>)",
         "1720 450 200 60"},
        {R"(<Grid Cell="600 100" Spacing="20"/><Object/><Object/><Object/><Object/><Object name="A"/>)",
         "620 860 600 100"},
        {R"(<Grid Cell="100 0" Rows="2"/><Object/><Object/><Object/><Object name="A"/>)", "100 0 100 540"},
    };
    for (const auto& [content, box] : cases) {
        Show(content);
        EXPECT_EQ(Box("A"), box) << content;
        Root->Destroy();
    }
}

TEST_F(Layouts, KeepsTheDesignSizeVisibleOnAnyScreen) {
    Show(R"(<Object name="Corner" anchor="top-right" size="192 108"/>)");
    // The scale is the smaller of the two ratios to 1920 by 1080. Here it is 0.5 from the width,
    // not 0.67 from the height, so the corner shrinks to 96 by 54 and still touches the top right.
    Screen::SetSize({960, 720});
    StepFrames();
    EXPECT_EQ(Box("Corner"), "864 666 96 54");
    // Now the height decides: 540 / 1080 = 0.5, against 0.66 for the width.
    Screen::SetSize({1260, 540});
    StepFrames();
    EXPECT_EQ(Box("Corner"), "1164 486 96 54");
}

TEST_F(Layouts, FollowsItsContentInTheSameFrame) {
    Show(R"(<Object name="Card" anchor="top" size="300 fit"><Column/>
              <Object name="Words"><Text Size="32" LineHeight="1.25" Value="One"/></Object>
              <Object name="Footer" size="fill 60"/>
            </Object>)");
    auto& card = Find<LayoutRect>("Card");
    int announced = 0;
    card.Own(card.SizeChanged.Subscribe([&] { ++announced; }));
    // One line of 32 * 1.25 = 40 above the footer's 60.
    EXPECT_EQ(card.Size().y, 100);

    Find<Text>("Words").SetValue("A line that must wrap once");
    StepFrames();
    // Two lines make 80, plus 60. The card has grown within the one frame that was stepped.
    EXPECT_EQ(card.Size().y, 140);

    Root->Find("Footer")->Destroy();
    // The extra frames show that the layout has settled: two changes give two announcements, and
    // nothing is left dirty.
    StepFrames(3);
    EXPECT_EQ(card.Size().y, 80);
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(Root->Require<LayoutRect>().IsDirty());
}

TEST_F(Layouts, TextGivesWayInARowThatIsTooNarrow) {
    Show(R"(<Object anchor="bottom-left" size="300 100"><Row/>
              <Object><Text Value="Far too long for so short a row"/></Object><Object name="Price" size="100"/>
            </Object>)");
    // The price keeps its fixed 100 at the end of the row, and the text must wrap into the 200
    // that remain.
    EXPECT_EQ(Box("Price"), "200 0 100 100");
}

TEST_F(Layouts, LabelsOfARowShareTheSizeOfTheOneThatShrankMost) {
    // The price inside the last button matches only itself, so it keeps its size.
    Show(R"(<Object anchor="bottom-left" size="960 100"><Row SameTextSize="true"/>
              <Object size="320 100"><Object name="A"><Text Size="40" MinSize="16" Wrap="false" Value="Later"/></Object></Object>
              <Object size="320 100"><Object name="B"><Text Size="40" MinSize="16" Wrap="false" Value="Never"/></Object></Object>
              <Object size="320 100"><Row/>
                <Object name="C"><Text Size="48" MinSize="16" Wrap="false" Value="Send"/></Object>
                <Object size="fit"><Row SameTextSize="true"/><Object name="Price"><Text Size="40" MinSize="16" Value="12"/></Object></Object>
              </Object>
            </Object>)");
    const auto sizes = [&] {
        return std::array{Find<Text>("A").FittedSize(), Find<Text>("B").FittedSize(), Find<Text>("C").FittedSize(),
                          Find<Text>("Price").FittedSize()};
    };
    // Nobody had to shrink, so "C" keeps its 48. The row does not pull labels down to the smallest
    // declared size.
    EXPECT_THAT(sizes(), testing::ElementsAre(40, 40, 48, 40));

    Find<Text>("B").SetValue("Never ask me again");
    StepFrames();
    const float shrunk = sizes()[1];
    EXPECT_LT(shrunk, 40);
    // "A" and "C" would fit at their own sizes but take that of "B".
    EXPECT_THAT(sizes(), testing::ElementsAre(shrunk, shrunk, shrunk, 40));

    // The shared size is worked out anew from the declared ones, so the labels grow back once "B"
    // fits again.
    Find<Text>("B").SetValue("Never");
    StepFrames();
    EXPECT_THAT(sizes(), testing::ElementsAre(40, 40, 48, 40));
}

TEST_F(Layouts, KeepsAPositionThatCodeGaveTheObject) {
    Show(R"(<Object name="Field" size="100"/>)");
    // The position is the offset of the centre from the middle of the canvas: 960, 540 - 300 =
    // 240. Resizing to 200 by 100 must keep it, which gives the corner 860, 190.
    Root->Find("Field")->SetPosition({0, -300, 0});
    Find<LayoutRect>("Field").SetSizeDelta({200, 100});
    StepFrames();
    EXPECT_EQ(Box("Field"), "860 190 200 100");
}

} // namespace
} // namespace backline
