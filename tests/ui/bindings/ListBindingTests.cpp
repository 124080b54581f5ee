/*
 * Tests how lists of items become widgets, first in plain list bindings and a list view, then in a
 * scroll list that recycles its widgets. Each test changes the model's items, steps frames and
 * compares the active texts in order; the scroll tests also compare screen positions. Input goes
 * through posted touch, hover and wheel events, so the scroll list is driven as a user would drive
 * it.
 */
#include "platform/input/Input.h"
#include "ui/bindings/BoundScreen.h"
#include "ui/bindings/lists/ListBinding.h"
#include "ui/scroll/DynamicScrollList.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

// The binding's name opens and closes the element. Items are 200 by 100, on which the positions in
// the scroll tests rest, and the view argument places extra components ahead of the text.
std::string List(std::string_view binding, std::string_view fields = "", std::string_view view = "") {
    return fmt::format(R"(<{0} Path="Items" {1}><ItemTemplate>
                            <Object size="200 100">{2}<Text/><TextBinding Path="Option"/></Object>
                          </ItemTemplate></{0}>)",
                       binding, fields, view);
}

// After two frames the third item is still waiting when the list is replaced. Two children at the
// end show that 7 and 8 took over the existing views and that the waiting item was dropped.
TEST(ListBinding, MakesOneItemAFrameAndEnablesThoseInReusedViews) {
    const BoundScreen screen(List("ListBinding"));
    screen.Model->Fill(3);
    StepFrames(2);
    EXPECT_EQ(screen.Texts(), "0 1");
    screen.Model->Items.Set(std::vector{7, 8});
    StepFrames(5);
    EXPECT_EQ(screen.Texts(), "7 8");
    EXPECT_EQ(screen.Subject->Children().size(), 2u);
    EXPECT_EQ(screen.Subject->Children()[1]->Name, "1");
}

// Starting from 0 to 5, removing two at index 1 leaves 0 3 4 5, and moving index 0 to 2 gives 3 4
// 0 5. The replacement was never given a number, so its 0 also proves that it was enabled: the
// text is blank until then.
TEST(ListBinding, FollowsRemovalsMovesAndReplacements) {
    const BoundScreen screen(List("ListBinding", "DelayViewShowUntilAllCreated='true'"));
    auto& items = screen.Model->Items;
    const auto shown = [&] {
        StepFrames();
        return screen.Texts();
    };
    screen.Model->Fill(6);
    EXPECT_EQ(shown(), "0 1 2 3 4 5");
    items.RemoveRange(1, 2);
    EXPECT_EQ(shown(), "0 3 4 5");
    items.Move(0, 2);
    EXPECT_EQ(shown(), "3 4 0 5");
    items.Replace(1, MakeViewModel<SampleItem>());
    EXPECT_EQ(shown(), "3 0 0 5");
    items.Clear();
    EXPECT_EQ(shown(), "");
}

// The counts run in order on one screen: two items don't reach index 2, three do, and shrinking to
// one keeps the element already shown.
TEST(ListBinding, AnElementShowsOnceTheListIsLongEnough) {
    const BoundScreen screen(List("ListElementBinding", "Index='2'"));
    for (const auto& [count, shown] : {std::pair{2, ""}, {3, "2"}, {1, "2"}}) {
        screen.Model->Fill(count);
        StepFrames();
        EXPECT_EQ(screen.Texts(), shown);
    }
}

// The list is never filled, so the report can't depend on an item being revealed.
TEST(ListBinding, AnEmptyRevealListIsCompleteAtOnce) {
    const BoundScreen screen(List("SwappableRewardListBinding", "ListShowCompleteActionPah='Report'"));
    StepFrames();
    EXPECT_EQ(screen.Model->Reports, 1);
}

// Each step works on the list left by the one before. The insertion at index 0 shows as "9 0" and
// not "0 9", because the new widget goes to the end wherever its item was inserted.
TEST(ListView, FollowsEveryChangeAtOnceAndAlwaysAppends) {
    const BoundScreen screen(R"(<ListView><ItemTemplate>
                                  <Object><SampleItemView/><Text/><TextBinding Path="Option"/></Object>
                                </ItemTemplate></ListView>)");
    auto& items = screen.Model->Items;
    screen.Model->Fill(3);
    screen.Get<ListView>().SetItems({screen.Model, &items});
    const auto nine = MakeViewModel<SampleItem>();
    // Set before the item enters the list, since its text is filled when it is enabled.
    nine->Set(9);
    const std::pair<std::function<void()>, std::string_view> steps[] = {
        {[] {}, "0 1 2"},
        {[&] { items.Move(0, 2); }, "1 2 0"},
        {[&] { items.RemoveRange(0, 2); }, "0"},
        {[&] { items.Replace(0, nine); }, "9"},
        {[&] { items.Insert(0, MakeViewModel<SampleItem>()); }, "9 0"},
        {[&] { items.Clear(); }, ""},
    };
    for (const auto& [change, shown] : steps) {
        change();
        StepFrames();
        EXPECT_EQ(screen.Texts(), shown);
    }
}

/// A viewport of 1000 by 500 in the middle of the screen, so its left edge is at x = 460 and its top at y = 790.
class ScrollList : public testing::Test {
protected:
    // With a spacing of 50, items start 250 apart in a row and 150 apart in a column. Must be
    // called before the other helpers, which use the screen it creates.
    void Open(int count, std::string_view alignment = "Left") {
        Screen.emplace(fmt::format(
            "<LayoutRect Anchor='center' Size='1000 500'/><DynamicScrollList Alignment='{}' Spacing='50'/>{}",
            alignment, List("DynamicScrollListBinding", "", "<SampleItemView/>")));
        Screen->Model->Fill(count);
        StepFrames(2);
    }

    // Finds the widget by the item it shows, because recycling means neither its name nor its
    // place among the children identifies it. A missing widget fails the test and yields an empty
    // rectangle.
    Rect Place(int index) const {
        for (const auto* view : Screen->Subject->GetAllInChildren<ViewBase>()) {
            if (view->DataContext() == Screen->Model->Items[index])
                return view->Get<LayoutRect>()->ScreenRect();
        }
        ADD_FAILURE() << "no widget shows item " << index;
        return {};
    }

    /// The first move is the one that makes it a drag, and scrolls nothing.
    static void Hold(glm::vec2 way, int moves) {
        // The finger's position is shared by the tests, so each drag puts it back in the middle of
        // the viewport. It stays down until released separately.
        _finger = {960, 540};
        Touch(TouchAction::Down, {0, 0});
        for (int i = 0; i <= moves; ++i)
            Touch(TouchAction::Move, way);
    }

    static void Touch(TouchAction action, glm::vec2 way) {
        Input::Post(TouchEvent{1, action, _finger += way});
        StepFrames();
    }

    // Five seconds are enough for the list to coast to a stop and for a spring to finish.
    static void ReleaseAndSettle() {
        Touch(TouchAction::Up, {0, 0});
        StepSeconds(5);
    }

    std::optional<BoundScreen> Screen;

private:
    static inline glm::vec2 _finger;
};

// Ten moves of 60 scroll 600, which puts item 3 at 750 - 600 = 150 from the left edge; a refill
// that doubled the handling would scroll 1200. At most five widgets fit in view, even in part, so
// six allow one spare.
TEST_F(ScrollList, RecyclesAScreenfulOfWidgetsAtOneSpeedHoweverOftenItIsFilled) {
    Open(1000);
    Screen->Model->Fill(1000);
    StepFrames();
    EXPECT_EQ(Screen->Texts(), "0 1 2 3");
    Hold({-60, 0}, 10);
    EXPECT_EQ(Screen->Texts(), "2 3 4 5 6");
    EXPECT_NEAR(Place(3).Min.x, 460 + 750 - 600, 0.1);
    ReleaseAndSettle();
    EXPECT_THAT(Screen->Texts(), testing::StartsWith("3 4 5"));
    EXPECT_LE(Screen->Subject->GetAllInChildren<ViewBase>(Search::IncludeInactive).size(), 6u);
}

// Five items take 700 of height, 200 more than the viewport. Pulling 200 past the head moves it by
// less than 150, and pushing 400 the other way overshoots the end, which settles at the bottom
// edge, y = 290.
TEST_F(ScrollList, SpringsBackAtEitherEnd) {
    Open(5, "Top");
    Hold({0, -50}, 4);
    EXPECT_LT(Place(0).Max.y, 790 - 50);
    EXPECT_GT(Place(0).Max.y, 790 - 150);
    ReleaseAndSettle();
    EXPECT_NEAR(Place(0).Max.y, 790, 0.1);
    Hold({0, 50}, 8);
    ReleaseAndSettle();
    EXPECT_NEAR(Place(4).Min.y, 290, 0.1);
}

// The head end is looked at first: lifted out of view it shows no gap, so nothing holds the list back.
TEST_F(ScrollList, AShortListIsHeldBackOnlyWhereItsHeadLeavesAGap) {
    Open(2);
    // Pulls the head 100 inwards; resistance must keep it under 60.
    Hold({20, 0}, 5);
    EXPECT_LT(Place(0).Min.x, 460 + 60);
    ReleaseAndSettle();
    EXPECT_NEAR(Place(0).Min.x, 460, 0.1);

    // The same distance outwards moves the list by the full 100, and it coasts further after the
    // release.
    Hold({-20, 0}, 5);
    EXPECT_NEAR(Place(0).Min.x, 460 - 100, 0.1);
    ReleaseAndSettle();
    EXPECT_LT(Place(0).Min.x, 460 - 100);
    EXPECT_EQ(Screen->Texts(), "0 1");
}

// Centres from item 30 each time, animated and at once. 100 items take 24950, so the scroll ends
// at 23950. Item 99 starts at 24750, hence its centre is 460 + 800 + 100 = 1360, while item 97
// needs only 23850 and can still be centred.
TEST_F(ScrollList, CentresOnAnItemAsFarAsTheEndsAllow) {
    Open(100);
    auto& list = Screen->Get<DynamicScrollList>();
    for (const auto& [index, centre] : {std::pair{50, 960}, {51, 960}, {10, 960}, {99, 1360}, {0, 560}, {97, 960}}) {
        for (const bool immediate : {false, true}) {
            list.CenterOnIndex(30, true);
            list.CenterOnIndex(index, immediate);
            StepSeconds(0.4);
            EXPECT_NEAR(Place(index).Center().x, centre, 0.1) << index << (immediate ? " at once" : "");
        }
    }
}

// The last index is 99. If the request for 100 left an animation running, it would compete with
// the wheel, whose two notches must move item 2 from 500 to 100.
TEST_F(ScrollList, AMissingItemLeavesItFreeForTheWheel) {
    Open(100);
    Screen->Get<DynamicScrollList>().CenterOnIndex(100, false);
    Input::Post(HoverEvent{glm::vec2(960, 540)});
    Input::Post(WheelEvent{{0, -2}});
    StepSeconds(5);
    EXPECT_NEAR(Place(2).Min.x, 460 + 500 - 400, 1);
}

// Item 1 is changed after the addition. Had starting over disabled it, marking it dirty wouldn't
// refresh its text and it would still read 1.
TEST_F(ScrollList, StartingOverLeavesTheItemsThatStayAlive) {
    Open(2);
    Screen->Model->Items.Add(MakeViewModel<SampleItem>());
    StepFrames(2);
    Screen->Model->Items[1]->Set(9);
    Screen->Model->Items[1]->MarkAsDirty();
    StepFrames();
    EXPECT_EQ(Screen->Texts(), "0 9 0");
}

// At a width of 100, item 1 starts at 150 and item 4 at 900, just inside the viewport, so a fifth
// widget has to appear. The list learns of the new size through the subscription.
TEST_F(ScrollList, AWidgetThatShrinksDrawsTheOthersAfterIt) {
    Open(10);
    const ViewBase& first = *Screen->Subject->GetInChildren<ViewBase>();
    const auto resized = first.RectChanged().Subscribe([&] { Screen->Get<DynamicScrollList>().ItemRectChanged(); });
    first.Get<LayoutRect>()->SetSizeDelta({100, 0});
    StepFrames(2);
    EXPECT_NEAR(Place(1).Min.x, 460 + 150, 0.1);
    EXPECT_EQ(Screen->Texts(), "0 1 2 3 4");
}

} // namespace
} // namespace backline
