/*
 * Checks the life of scene objects, the order of a frame, scene loading and the template markup.
 * The tests share a diary: Diarist components and scheduled callbacks write into it, and a test
 * compares the whole of it, so stray or repeated calls show as well as missing ones. Templates and
 * scenes that markup or loading refers to by name must first be written with WriteResource.
 */
#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> diary;
// Registers the clearing during static initialisation; the variable exists just to run it. The
// tests count on starting with an empty diary.
const bool startsAfresh = OnStartAfresh([] { diary.clear(); });

// Writes each lifecycle hook it receives into the diary, after its label, so that objects can be
// told apart.
class Diarist : public Component {
    BACKLINE_TYPE(Component);

public:
    std::string Label;
    Handle<Diarist> Partner;
    Event<int> Counted;

    void Note(std::string_view what) { diary.push_back(fmt::format("{}{}", Label, what)); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
// Lists what markup may name: fields as attributes, and Note as an operation that an event can be
// bound to.
BACKLINE_MEMBERS(Diarist, Label, Partner, Counted, Note);

void WriteResource(std::string_view name, std::string_view xml) {
    // The name may hold a folder, as Scenes/Club does, which LoadAsync then finds as Club.
    WriteFile(DataDirectory() / fmt::format("{}.xml", name), xml, Durability::Rebuildable);
    Resources::SetDirectory(DataDirectory());
}

TEST(Scene, AFrameRunsInItsOrder) {
    Lifetime phases;
    Object& object = Prefab::Parse("<Object><Diarist/></Object>")->Instantiate();
    const auto noteAt = [&](FramePhase phase, const char* name) {
        phases += Scheduler::EveryFrame(phase, [name] { diary.push_back(name); });
    };
    // The phases are hooked in reverse, so the order in the diary comes from the phases and not
    // from the order of subscribing.
    noteAt(FramePhase::Layout, "layout");
    noteAt(FramePhase::Refresh, "refresh");
    noteAt(FramePhase::Animation, "animation");
    noteAt(FramePhase::Input, "input");
    Scheduler::Post([] { diary.push_back("posted"); });

    Application::RunFrame(0.01, [&] {
        object.Destroy();
        // The second call must change nothing: the diary holds one disable, at once, and one
        // destroy, after the drawing has ended.
        object.Destroy();
        diary.push_back("draw");
    });

    EXPECT_THAT(diary, ElementsAre("create", "enable", "input", "posted", "start", "update", "animation", "late",
                                   "refresh", "layout", "disable", "draw", "destroy"));
}

TEST(Scene, WhatAFrameMakesStartsAndRefreshesBeforeItIsDrawn) {
    Lifetime phases;
    const auto make = [](const char* label) {
        Prefab::Parse(fmt::format(R"(<Object><Diarist Label="{}:"/></Object>)", label))->Instantiate();
    };
    bool opened = false;
    phases += Scheduler::EveryFrame(FramePhase::Update, [&] {
        if (!std::exchange(opened, true))
            make("screen");
    });
    int refreshes = 0;
    phases += Scheduler::EveryFrame(FramePhase::Refresh, [&] {
        diary.push_back("refresh");
        // The first refresh makes an item, which calls for a second one before the draw; that one
        // makes nothing, so there is no third.
        if (++refreshes == 1)
            make("item");
    });
    phases += Scheduler::EveryFrame(FramePhase::Idle, [] { diary.push_back("idle"); });

    Application::RunFrame(0.01, [] { diary.push_back("draw"); });

    // The screen made during the update phase starts in this frame but notes no update or late.
    EXPECT_THAT(diary, ElementsAre("screen:create", "screen:enable", "screen:start", "refresh", "item:create",
                                   "item:enable", "item:start", "refresh", "draw", "idle"));
}

TEST(Scene, HooksWaitForTheFirstActivation) {
    Object& root = Prefab::Parse(R"(<Object active="false"><Object><Diarist/></Object></Object>)")->Instantiate();
    StepFrames();
    EXPECT_THAT(diary, testing::IsEmpty());

    // Create comes once, at the first activation. No frame runs in between, so there is no start.
    for (const bool active : {true, false, true})
        root.SetActive(active);

    EXPECT_THAT(diary, ElementsAre("create", "enable", "disable", "enable"));
}

TEST(Scene, LateAnswersToADestroyedOwnerDoNothing) {
    Object& parent = Object::Create("Parent");
    const Handle<Component> owner = Object::Create("Child", &parent).Add<Component>();
    const auto fail = [] { ADD_FAILURE() << "a dead owner was called"; };
    owner->Own(Scheduler::Timer(0.5, fail));
    auto answer = owner->Guard(fail);

    parent.Destroy();
    // Destruction is completed with the frame, so the handle still holds here and Own and Guard
    // must already keep the callbacks quiet.
    EXPECT_TRUE(owner);
    StepSeconds(1);
    answer();

    EXPECT_FALSE(owner);
    EXPECT_THROW(owner->Owner(), Exception);
}

TEST(Scene, PlacementIsInheritedAndAnglesWrap) {
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
    child.SetPosition({1, 0, 0});
    // Reads the placement once before the parent changes, so a remembered result would have to be
    // renewed.
    EXPECT_EQ(child.WorldPosition().x, 1);

    parent.SetRotation({-1e-9f, 360, -270});
    parent.SetScale(glm::vec3(2));

    // Angles wrap to 0 up to 360: -270 becomes 90, and the tiny negative one must become 0, not
    // 360. The child's (1, 0, 0) doubles to (2, 0, 0) and turns to (0, 2, 0).
    EXPECT_EQ(parent.Rotation(), glm::vec3(0, 0, 90));
    EXPECT_LT(glm::distance(child.WorldPosition(), {0, 2, 0}), 1e-5f);
}

TEST(Scene, ALoadWaitsForActivationAndHandsOverBeforeStart) {
    WriteResource("Scenes/Club", "<Object><Diarist/></Object>");
    const Handle<Object> old = Object::Create("Old");
    const Handle<Object> kept = Object::Create("Kept", old.Get());
    // Frees the child from the fate of its parent, which goes when the new scene takes over.
    kept->KeepAlive();
    const auto load = Scenes::LoadAsync("Club");
    load->AllowActivation = false;
    const auto done = load->Done.Subscribe([] { diary.push_back("state"); });
    StepFrames(5);
    EXPECT_TRUE(old);

    load->AllowActivation = true;
    StepFrames();

    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // Done is raised after the new objects are enabled and before they start, so its listeners can
    // hand them state that Start relies on.
    EXPECT_THAT(diary, ElementsAre("create", "enable", "state", "start", "update", "late"));
}

TEST(Template, InclusionFillsParametersSlotsAndOverrides) {
    WriteResource("Card", R"(<Object><Param name="title"/><Param name="badge" default=""/>
        <Object name="Title"><Diarist Label="$title!"/></Object>
        <Object name="Badge" if="$badge"/>
        <Object name="Body"><Slot/></Object></Object>)");

    // The raw string needs its own delimiter, because the markup contains a closing bracket
    // followed by a quote.
    Object& card = Prefab::Parse(R"xml(<Object name="Offer" from="Card" title="Sale">
        <Repeat as="n" each="1, 2"><Object name="Row$n"><Diarist/></Object></Repeat>
        <Override name="Title"><Diarist Partner="Row2" Counted="Row1:Diarist.Note; Row2:Diarist.Note(fixed)"/></Override>
        </Object>)xml")
                       ->Instantiate();

    auto& title = card.Find("Title")->Require<Diarist>();
    // The override adds to the Diarist already in the template, so the label filled from the title
    // remains.
    EXPECT_EQ(title.Label, "Sale!");
    EXPECT_EQ(title.Partner->Owner().Path(), "Offer/Body/Row2");
    EXPECT_EQ(card.Find("Badge"), nullptr);
    diary.clear();
    // Row1 is bound without an argument and notes the event's value as text; Row2 notes the fixed
    // one instead.
    title.Counted.Invoke(7);
    EXPECT_THAT(diary, ElementsAre("7", "fixed"));
}

TEST(Template, FaultsNameTheirLine) {
    // A template that includes itself must be reported, not followed without end.
    WriteResource("Loop", R"(<Object from="Loop"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"<Drummer/>", "text:2: there is no component Drummer"},
        {R"(<Diarist Tempo="3"/>)", "text:2: Diarist has no field Tempo"},
        {R"(<Diarist Enabled="yes"/>)", "text:2: Enabled must be true or false"},
        {R"(<Diarist Partner="Nobody"/>)", "text:2: Partner: there is no object \"Nobody\""},
        {R"(<Diarist Counted="Diarist.Sing"/>)", "text:2: Diarist.Sing is no operation"},
        {R"(<Object from="Missing"/>)", "text:2: there is no template \"Missing\""},
        {R"(<Object name="$who"/>)", "text:2: there is no parameter $who"},
        {R"(<Object from="Loop"/>)", "Loop.xml:1: this template includes itself"},
        {"<Object>", "text:2: "},
    };
    for (const auto& [xml, fault] : cases) {
        ContentCheck check;
        try {
            check.CheckTemplate(*Prefab::Parse(fmt::format("<Object>\n{}</Object>", xml)), nullptr);
        } catch (const Exception& malformed) {
            check.Report(malformed.Message());
        }
        EXPECT_THAT(check.Faults(), ElementsAre(HasSubstr(fault)));
    }
    // Checking a template must not create its components.
    EXPECT_THAT(diary, testing::IsEmpty());
}

} // namespace
} // namespace backline
