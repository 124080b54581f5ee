/*
 * Tests the bindings that carry single values from a model to texts, images, sliders, animators
 * and other components. Nearly each test writes a short template, sets properties of the sample
 * model and reads the component back, either at once or after stepping time by an exact amount.
 * Errors are part of the result: a log capture checks that a bad value is named, or that nothing
 * was logged. The last test instantiates nothing and checks parsed templates against the model's
 * type instead.
 */
#include "platform/animation/Animator.h"
#include "platform/base/Clock.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/scene/ContentCheck.h"
#include "support/BuiltBundles.h"
#include "support/LogCapture.h"
#include "ui/bindings/BoundScreen.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first two bindings read the same format differently: only one puts a separator into 1234.
// The empty string gives an empty text, without the parentheses of its format and without the
// template's own value. No frame is stepped, so the bindings must write as soon as they are set.
TEST(TextBindings, FormatANumber) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<IntTextBinding Path='Number' Format='{0:N0}'/>", "1,234"},
        {"<TextIntBinding Path='Number' Format='x{0:N0}'/>", "x1234"},
        {"<IntTextBinding Path='Number' FormatKey='level'/>", "Level 1234"},
        {"<TextBinding Path='Words' Format='({0})'/>", ""},
        {"<LocalizedFormatTextBinding Key='hello' Format='{0}!'/>", "hello!"},
    };
    for (const auto& [binding, shown] : cases) {
        const BoundScreen screen(fmt::format("<Text Value='template'/>{}", binding));
        screen.Model->Number.Set(1234);
        EXPECT_EQ(screen.Texts(), shown) << binding;
    }
}

// The easing has covered three quarters of the way at half time, so 0 to 100 shows 75. The next
// count starts from the target 100, not from the 75 on screen: 100 - 40 * 0.75 = 70. The pulse
// doubles the size of 40 at half time and has to end at exactly 40 again.
TEST(TextBindings, ACountStartsFromTheLastTargetAndThePulseSettles) {
    const BoundScreen screen(
        "<Text Size='40'/><AnimatedTextIntBinding Path='Number' Duration='1' ScaleMultiplier='2'/>");
    screen.Model->Number.Set(100);
    Application::RunFrame(0.5);
    EXPECT_EQ(screen.Texts(), "75");
    EXPECT_EQ(screen.Get<Text>().Size(), 80);
    screen.Model->Number.Set(60);
    Application::RunFrame(0.5);
    EXPECT_EQ(screen.Texts(), "70");
    StepSeconds(1);
    EXPECT_EQ(screen.Texts(), "60");
    EXPECT_EQ(screen.Get<Text>().Size(), 40);
}

// At ten characters a second, half a second shows five of the ten in the first text. Skipping
// makes the count of visible characters negative, and the second skip must not report again. The
// second text runs out by itself and adds one report.
TEST(TextBindings, ATypewriterReportsOnceWhetherSkippedOrNot) {
    const BoundScreen screen(R"(<Text/><Typewriter CharactersPerSecond="10" OnTextShown="ActionInvokerBinding.Invoke"/>
        <ActionInvokerBinding Path="Report"/><TypewriterTextBinding Path="Words"/><TypewriterSkipBinding Path="Go"/>)");
    screen.Model->Words.Set("Soundcheck");
    Application::RunFrame(0.5);
    EXPECT_EQ(screen.Get<Text>().VisibleCharacters, 5);
    EXPECT_EQ(screen.Model->Reports, 0);
    screen.Model->Go.Set();
    screen.Model->Go.Set();
    EXPECT_LT(screen.Get<Text>().VisibleCharacters, 0);
    EXPECT_EQ(screen.Model->Reports, 1);
    screen.Model->Words.Set("Encore");
    StepSeconds(2);
    EXPECT_EQ(screen.Model->Reports, 2);
}

// Two keys allow the indices 0 and 1. Index 2 leaves the text of index 1 in place and logs one
// error that names the property and its value.
TEST(TextBindings, AnIndexOutOfRangeIsLoggedAndIgnored) {
    const BoundScreen screen("<Text/><LocalizedTextIndexBinding Path='Number' Keys='easy, hard'/>");
    const LogCapture log;
    screen.Model->Number.Set(1);
    screen.Model->Number.Set(2);
    EXPECT_EQ(screen.Texts(), "hard");
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("Number is 2")));
}

TEST(TextBindings, TheYearCountEndsOnItsNumber) {
    // Set before the screen is built, because the count begins at the clock's year.
    Clock::UseStepped(DateTime::FromCalendar(1990, 6, 1));
    const BoundScreen screen(R"(<Text/><NumberCountAnimation EndingNumber="1980"/>
                                <EventTriggerBinding Path="Go" OnTriggered="NumberCountAnimation.StartAnimation"/>)");
    EXPECT_EQ(screen.Texts(), "1990");
    screen.Model->Go.Set();
    StepSeconds(0.2);
    EXPECT_EQ(screen.Texts(), "1984");
    // Far longer than the count needs, to show that it doesn't run on below 1980.
    StepSeconds(2);
    EXPECT_EQ(screen.Texts(), "1980");
}

// A dash stands for no target. A is listed twice, so showing index 3 must not be undone by hiding
// the entry at 0. Past the four entries, index 5 leaves B as it was, while index 4, equal to their
// number, hides both.
TEST(ActivityBindings, AnIndexShowsOneTarget) {
    const BoundScreen screen(R"(<ExternalActivityIndexBinding Path="Number" Targets="A, -, B, A"/>
        <Object name="A"><Text Value="a"/></Object><Object name="B"><Text Value="b"/></Object>)");
    for (const auto& [index, shown] : {std::pair{0, "a"}, {1, ""}, {3, "a"}, {2, "b"}, {5, "b"}, {4, ""}}) {
        screen.Model->Number.Set(index);
        EXPECT_EQ(screen.Texts(), shown) << index;
    }
}

// The flag starts out false, so the binding switches off the very object it sits on. It still has
// to hear the flag while hidden, and the text set in the meantime must show on return.
TEST(ActivityBindings, AnObjectHiddenByItsOwnBindingComesBackBound) {
    const BoundScreen screen("<ExternalActivityBinding Path='Flag'/><Text/><TextBinding Path='Words'/>");
    EXPECT_FALSE(screen.Subject->IsActiveSelf());
    screen.Model->Words.Set("back");
    screen.Model->Flag.Set(true);
    StepFrames();
    EXPECT_EQ(screen.Texts(), "back");
}

// Filling at 1 a second reaches 0.5 after half a second. Had that easing gone on after the new
// value, another quarter of a second would have brought it to 0.75.
TEST(ImageBindings, AJumpOfTheFillEndsItsEasing) {
    const BoundScreen screen("<Image FillAmount='0'/><ImageFillBinding Path='Share' ChangeSpeed='1'/>");
    screen.Model->Share.Set(1);
    Application::RunFrame(0.5);
    EXPECT_EQ(screen.Get<Image>().FillAmount, 0.5f);
    screen.Model->Share.Set(0.25f);
    Application::RunFrame(0.25);
    EXPECT_EQ(screen.Get<Image>().FillAmount, 0.25f);
}

// Three ids are set without a frame between them, so the loads overlap. Only the last may show,
// and the missing 999 in the middle isn't an error because its result is no longer wanted.
TEST(LoadingBindings, TheLatestLoadWinsAndAMissingAssetIsNamed) {
    UseBuiltBundles();
    const BoundScreen screen("<Image/><LoadImagesFromBundleByIdBinding Path='Number' ImageName='SongCover_'/>");
    const LogCapture log;
    const Image& image = screen.Get<Image>();
    for (const int id : {1, 999, 2})
        screen.Model->Number.Set(id);
    ASSERT_TRUE(StepUntil([&] { return image.Color.A == 1; }));
    // Gives a late result of the earlier loads time to arrive and wrongly replace the image.
    StepFrames(5);
    EXPECT_THAT(ToLower(image.Sprite()->AssetName), HasSubstr("songcover_2"));
    EXPECT_THAT(log.Errors, ElementsAre());

    // Now the missing asset is the one wanted: the image turns transparent instead of keeping the
    // old cover, and the error names the asset.
    screen.Model->Number.Set(999);
    StepFrames(5);
    EXPECT_EQ(image.Color.A, 0);
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("SongCover_999")));
}

// The suffix "0" comes first, so the empty string that follows is a real change. Setting a value
// hides the image until its asset is there, which is why the alpha is 0 right after it.
TEST(LoadingBindings, ANameIsThePrefixFollowedByTheValueEvenWhenTheValueIsEmpty) {
    UseBuiltBundles();
    const BoundScreen screen("<Image/><LoadImageFromBundleByNameBinding Path='Words' ImageName='SongCover_1'/>");
    const Image& image = screen.Get<Image>();
    for (const auto& [suffix, asset] : {std::pair{"0", "songcover_10"}, {"", "songcover_1"}}) {
        screen.Model->Words.Set(suffix);
        EXPECT_EQ(image.Color.A, 0) << suffix;
        ASSERT_TRUE(StepUntil([&] { return image.Color.A == 1; })) << suffix;
        // Compares the end of the name, since "songcover_10" also contains "songcover_1".
        EXPECT_THAT(ToLower(image.Sprite()->AssetName), testing::EndsWith(asset)) << suffix;
    }
}

// A sibling that always finds its cover is paired with the loader of each case. A missing image or
// prefab holds the report back, but a missing mesh or material doesn't.
TEST(LoadingBindings, TheCollectorReportsOnceEveryLoaderHasItsAsset) {
    UseBuiltBundles();
    const LogCapture log;
    const std::pair<std::string_view, int> cases[] = {
        {"<Image/><LoadImageFromBundle ImageName='SongCover_1'/>", 1},
        {"<Image/><LoadImageFromBundle ImageName='Nothing'/>", 0},
        {"<SpriteRenderer/><LoadSpriteFromBundle SpriteName='SongCover_1'/>", 1},
        {"<LoadPrefabFromBundleOnStart PrefabName='performer1_ui'/>", 1},
        {"<LoadPrefabFromBundleOnStart PrefabName='Nothing'/>", 0},
        {"<MeshRenderer/><LoadMeshFromBundle MeshName='Nothing'/>", 1},
        {"<MeshRenderer/><LoadMaterialFromBundle MaterialName='Nothing'/>", 1},
    };
    for (const auto& [loader, reports] : cases) {
        const BoundScreen screen(fmt::format(R"(<ActionInvokerBinding Path="Report"/>
            <AllBundleChildrenLoaded LoadCompleteEvent="ActionInvokerBinding.Invoke"/>
            <Object><Image/><LoadImageFromBundle ImageName="SongCover_2"/></Object><Object>{}</Object>)",
                                             loader));
        StepFrames(10);
        EXPECT_EQ(screen.Model->Reports, reports) << loader;
    }
    // One log spans the cases, and four of them ask for "Nothing": image, prefab, mesh and
    // material.
    EXPECT_THAT(log.Errors, testing::Contains(HasSubstr("Nothing")).Times(4));
}

// Reports add up from row to row. Id 0 loads nothing and keeps the instance of id 3, id 4 replaces
// it, and id 99 removes it, yet still counts as a finished load.
TEST(LoadingBindings, APrefabReplacesTheLastAndAMissingOneLeavesNone) {
    UseBuiltBundles();
    const LogCapture log;
    const BoundScreen screen(R"(<ActionInvokerBinding Path="Report"/>
        <LoadPrefabFromBundleByIdFormatBinding Path="Number" PrefabNameFormat="performer{0}_ui"
                                               OnLoaded="ActionInvokerBinding.Invoke"/>)");
    for (const auto& [id, instances, reports] : {std::tuple{3, 1u, 1}, {0, 1u, 1}, {4, 1u, 2}, {99, 0u, 3}}) {
        screen.Model->Number.Set(id);
        StepFrames(10);
        EXPECT_EQ(screen.Subject->Children().size(), instances) << id;
        EXPECT_EQ(screen.Model->Reports, reports) << id;
    }
    EXPECT_THAT(log.Errors, testing::Contains(HasSubstr("Could not load prefab: performer99_ui")).Times(1));
}

// Runs the same clicks on both tab components. They end on the second tab, so a number still at 0
// proves that the click wasn't written to the model.
TEST(Tabs, AClickShowsOneTabAndIsNotWrittenBack) {
    for (const std::string_view tabs : {"<TabManager Path='Number' Buttons='A, B' Tabs='First, Second'/>",
                                        "<TabController TabButtons='A, B' TabsContent='First, Second'/>"}) {
        SCOPED_TRACE(tabs);
        const BoundScreen screen(fmt::format(R"({}<Object name="A"><Button/></Object><Object name="B"><Button/></Object>
            <Object name="First"><Text Value="one"/></Object><Object name="Second"><Text Value="two"/></Object>)",
                                             tabs));
        EXPECT_EQ(screen.Texts(), "one");
        for (const auto& [button, shown] : {std::pair{"B", "two"}, {"A", "one"}, {"B", "two"}}) {
            screen.Subject->Find(button)->Require<Button>().Click();
            EXPECT_EQ(screen.Texts(), shown);
        }
        EXPECT_EQ(screen.Model->Number.Value(), 0);
    }
}

// A changed share waits for the trigger, and a changed level sends the slider over the edge of its
// range.
TEST(SliderBindings, ALevelUpWrapsTheDeferredSliderAround) {
    const BoundScreen screen(R"(<Slider/><DeferredSliderBinding Path="Share" TransitionTime="1"/>
                                <DeferredSliderBindingIntActivator Path="Number" TriggerPropertyName="Go"/>)");
    const auto animate = [&](int level, float share) {
        // Level and share are set before the trigger, which starts the movement with both.
        screen.Model->Number.Set(level);
        screen.Model->Share.Set(share);
        screen.Model->Go.Set();
        std::vector<float> values;
        for (int i = 0; i < 3; ++i) {
            Application::RunFrame(0.5);
            values.push_back(screen.Get<Slider>().Value());
        }
        StepSeconds(1);
        return values;
    };
    // Half of a one-second transition covers three quarters of the way. The first level doesn't
    // wrap: 0.5 * 0.75 = 0.375. A level up fills from 0.5 towards 1, giving 0.875, restarts at 0
    // and heads for 0.25, giving 0.1875. A level down runs the other way: from 0.25 to 0, then
    // from 1 down to 0.5.
    EXPECT_THAT(animate(3, 0.5f), ElementsAre(0.375f, 0.5f, 0.5f));
    EXPECT_THAT(animate(4, 0.25f), ElementsAre(0.875f, 0, 0.1875f));
    EXPECT_THAT(animate(3, 0.5f), ElementsAre(0.0625f, 1, 0.625f));
}

// After the delay of 1 s, another 1.5 s bring the walk from 2 to 3.5 of 10, halfway to 5. The
// second range starts and ends at 1, so a slider that isn't at 0.1 is still following the first.
TEST(SliderBindings, ANewRangeEndsTheOldWalk) {
    const BoundScreen screen("<Slider/><SliderIntRangeBinding Path='Steps' PlayDelay='1'/>");
    screen.Model->Steps.Set({2, 5, 10});
    Application::RunFrame(2.5);
    EXPECT_FLOAT_EQ(screen.Get<Slider>().Value(), 0.35f);
    screen.Model->Steps.Set({1, 1, 10});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(screen.Get<Slider>().Value(), 0.1f);
}

// The second fill must replace the three options, not add to them. The choice then travels back
// from the control to the model's number.
TEST(ControlBindings, ADropDownIsRefilledAndWritesBack) {
    const BoundScreen screen("<Dropdown/><DropDownBinding Path='Number' PathToOptions='Items'/>");
    screen.Model->Fill(3);
    screen.Model->Fill(2);
    EXPECT_EQ(screen.Get<Dropdown>().Options().size(), 2u);
    screen.Get<Dropdown>().SetValue(1);
    EXPECT_EQ(screen.Model->Number.Value(), 1);
}

// The second value replaces the first before a frame has run.
TEST(AnimationBindings, ADelayedTriggerLeadsToOneReportAVisit) {
    const BoundScreen screen(R"(<DelayedAnimatorBoolTriggerBinding Path="Delayed" TriggerName="Show"/>
        <AnimationStateUpdateBinding Path="Report"/>
        <Animator><Controller><State name="Rest"/>
          <State name="Shown" on="Show" length="1" loop="true"><AnimationStateUpdateTrigger/></State>
        </Controller></Animator>)");
    screen.Model->Delayed.Set({true, 0});
    screen.Model->Delayed.Set({true, 2});
    StepSeconds(3.4);
    EXPECT_EQ(screen.Get<Animator>().CurrentState().Name, "Shown");
    EXPECT_EQ(screen.Model->Reports, 0);
    // The state loops each second and has been active since before the last check, so several
    // rounds have passed, but the visit is reported once.
    StepSeconds(3);
    EXPECT_EQ(screen.Model->Reports, 1);
    // With a negative delay the next report comes within 0.6 s.
    screen.Model->Delayed.Set({true, -1});
    StepSeconds(0.6);
    EXPECT_EQ(screen.Model->Reports, 2);
}

// The timeline holds a single increment, so getting from 3 to 5 takes two rounds of one second.
// The fourth look shows that the count stops at the end of its range.
TEST(AnimationBindings, ATimelineCountsThroughARange) {
    const BoundScreen screen(R"(<Text/><TimelineTextRangeBinding Path="Range"/><TimelinePlayer><Timeline>
        <Call at="0.5" do="TimelineTextRangeBinding.IncrementTextValue"/><Call at="1" do="TimelineTextRangeBinding.Finish"/>
        </Timeline></TimelinePlayer>)");
    screen.Model->Range.Set({3, 5});
    for (const auto* shown : {"3", "4", "5", "5"}) {
        EXPECT_EQ(screen.Texts(), shown);
        StepSeconds(1);
    }
}

// Runs each shared animator on a screen with just a canvas group and a panel, where a missing
// target would show up as an error in the log.
TEST(AnimationBindings, TheSharedAnimatorsFitAPlainScreen) {
    for (const auto* name : {"Form", "Popup", "FadeIn", "Rise", "Pop", "Punch", "Pulse", "Float", "Spin"}) {
        const LogCapture log;
        const BoundScreen screen(
            fmt::format("<CanvasGroup/><Animator Controller='Animators/{}'/><Object name='Panel'/>", name));
        // Asked before triggering, because the animator disappears together with the subject if
        // the exit destroys it.
        const bool exits = screen.Get<Animator>().Controller()->HasTrigger("Exit");
        screen.Get<Animator>().SetTrigger("Exit");
        StepSeconds(0.25);
        // An animator with an exit must have destroyed the subject within a quarter of a second;
        // one without must ignore the trigger and leave it alone.
        EXPECT_EQ(!screen.Subject, exits) << name;
        EXPECT_THAT(log.Errors, ElementsAre()) << name;
    }
}

// Each template has one mistake and must produce exactly one fault, so follow-on faults fail the
// test too. In the last case Words does exist on the screen's model, but inside an item template
// paths are resolved against the item's type.
TEST(Bindings, TheContentBuildNamesWhatDoesNotResolve) {
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"<Text/><LocalizedTextBinding Key='missing'/>", "text key \"missing\""},
        {"<TextBinding Path='Words'/>", "Text"},
        {"<Text/><IntTextBinding Path='Number' Format='{1}'/>", "text:1"},
        {"<Image/><ImageIntBinding Path='Number' Paths='Art/Missing'/>", "Art/Missing"},
        {"<Image/><LoadImagesFromBundleByIdBinding Path='Number' ImageName='Cover_'/>", "Cover_"},
        {"<Animator Controller='Animators/Pop'/><AnimatorTriggerBinding Path='Go' AnimatorTriggerName='Bang'/>",
         "Bang"},
        {"<ListBinding Path='Items'/>", "needs an item template"},
        {"<ListBinding Path='Items'><ItemTemplate><Object><Text/><TextBinding "
         "Path='Words'/></Object></ItemTemplate></ListBinding>",
         "SampleItem has no member Words"},
    };
    for (const auto& [xml, message] : faults) {
        ContentCheck check;
        // The type stands in for a live model: paths are looked up in it and no screen is created.
        check.CheckTemplate(*BoundScreen::Template(xml), &SampleScreen::StaticTypeInfo());
        EXPECT_THAT(check.Faults(), ElementsAre(HasSubstr(message))) << xml;
    }
}

} // namespace
} // namespace backline
