#include "ui/tutorial/Spotlight.h"

#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Selectable.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Panel.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/render/Screen.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"
#include "ui/tutorial/TutorialBindings.h"

namespace backline {
namespace {

/// How long the screen stays shut for a target that is not there yet, in seconds.
constexpr float Patience = 4;

/// Breadth first, so that a list's item "1" is found before the "1" of a list inside item "0".
Object* FindShallowest(const Object& root, std::string_view name) {
    std::vector<const Object*> parents{&root};
    for (std::size_t i = 0; i < parents.size(); ++i) {
        for (const auto& child : parents[i]->Children()) {
            if (!child->IsActiveSelf())
                continue;
            if (child->Name == name)
                return child.get();
            parents.push_back(child.get());
        }
    }
    return nullptr;
}

/// The sides and corners of a target, in the order of the window's pointers, with the way out from its middle.
constexpr std::array<std::pair<std::string_view, glm::vec2>, 8> Sides{{
    {"top", {0, 1}},
    {"top-left", {-1, 1}},
    {"left", {-1, 0}},
    {"bottom-left", {-1, -1}},
    {"bottom", {0, -1}},
    {"bottom-right", {1, -1}},
    {"right", {1, 0}},
    {"top-right", {1, 1}},
}};

/// The arrow's size and how far from the target it bobs, in the canvas's units.
constexpr float ArrowSize = 112;
constexpr float ArrowNearest = 20;
constexpr float ArrowFarthest = 52;

bool Overlap(const Rect& one, const Rect& other) {
    const glm::vec2 shared = glm::min(one.Max, other.Max) - glm::max(one.Min, other.Min);
    return shared.x > 1 && shared.y > 1;
}

Rect Bounds(std::span<const glm::vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const glm::vec2& point : points)
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    return bounds;
}

/// What a player looks at, in screen pixels, but for what `spared` holds or lies within: on the interface, the lines of
/// its texts, its icons and pictures, and its controls (tabs, tiles, buttons); in the scene, its texts and the panels
/// of its controls, as a pin's, since the scene's art is scenery.
std::vector<Rect> ShownOnCanvases(std::span<const Object* const> spared) {
    std::vector<Rect> shown;
    const glm::vec2 screen = Screen::Size();
    const auto isSpared = [&](const Object& object) {
        return std::ranges::any_of(spared, [&](const Object* part) { return object.IsWithin(*part); });
    };
    const auto visit = [&](const auto& self, const Object& object) -> void {
        if (!object.IsActiveSelf() || isSpared(object))
            return;
        const auto* rect = object.Get<LayoutRect>();
        const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
        const bool isAbove = std::ranges::any_of(spared, [&](const Object* part) { return part->IsWithin(object); });
        if (canvas && !isAbove) {
            if (auto* text = object.Get<Text>(); text && text->IsEnabled() && !text->Shaped().PlainText().empty())
                shown.push_back(rect->ScreenRect(text->LinesRect()));
            const Rect box = rect->ScreenRect();
            const bool isSmall = box.Size().x * box.Size().y < screen.x * screen.y / 2;
            if (canvas->IsOverlay()) {
                if (const auto* image = object.Get<Image>();
                    image && image->IsEnabled() && image->Color.A > 0 && !image->Additive)
                    if (const auto picture = image->Picture())
                        shown.push_back(rect->ScreenRect(*picture));
                if (const auto* control = object.Get<Selectable>(); control && control->IsEnabled() && isSmall)
                    shown.push_back(box);
            } else if (const auto* panel = object.Get<Panel>();
                       panel && panel->IsEnabled() && panel->Color.A > 0 && object.GetInParents<Selectable>()) {
                shown.push_back(box);
            }
        }
        for (const auto& child : object.Children())
            self(self, *child);
    };
    for (const auto& root : Scenes::Roots())
        visit(visit, *root);
    return shown;
}

} // namespace

BACKLINE_MEMBERS(Spotlight, Screen, Target, PressesTarget, Delay, Step, CompletesStep, Pointer, Press, _look, _window,
                 _touches, _shield);

void Spotlight::Press() {
    const Object* target = FindTarget();
    const Handle<Button> button = target && PressesTarget ? target->Get<Button>() : nullptr;
    Owner().SetActive(false);
    _shield->Instantiate();
    if (CompletesStep)
        Step->MarkAsCompleted();
    if (button)
        button->Click();
}

void Spotlight::LateUpdate() {
    const Object* target = FindTarget();
    // The touch that tests the target has to pass through the spotlight itself.
    _touches->BlocksRaycasts = false;
    const Reach reach = ReachOf(target);
    if (reach != Reach::Covered)
        _waited += Clock::DeltaTime();

    const bool shows = reach == Reach::InReach && _waited >= Delay;
    _touches->BlocksRaycasts = shows || (reach != Reach::Covered && _waited < Delay + Patience);
    _look->SetActive(shows);
    if (shows)
        Frame(*target);
}

Object* Spotlight::FindTarget() const {
    Object* found = Screen.Get();
    for (const auto name : Split(Target, "/"))
        found = found ? FindShallowest(*found, name) : nullptr;
    return found;
}

Spotlight::Reach Spotlight::ReachOf(const Object* target) const {
    const LayoutRect& probed = (target ? *target : Owner()).Require<LayoutRect>();
    const Object* hit = HitTest(probed.ScreenRect().Center());
    if (hit && !hit->IsWithin(*Screen))
        return Reach::Covered;
    if (!target)
        return Reach::Missing;
    const auto* button = target->Get<Button>();
    const bool takesPress = button && button->Responds() && hit && hit->IsWithin(*target);
    return takesPress || !PressesTarget ? Reach::InReach : Reach::Missing;
}

void Spotlight::Frame(const Object& target) const {
    const Rect pixels = target.Require<LayoutRect>().ScreenRect();
    // Each frame, since what stands around the target may come and go as the screen settles.
    PlaceArrow(target, pixels);
    const auto& area = _look->Require<LayoutRect>();
    const glm::vec2 low = area.ScreenToLocal(pixels.Min).value_or(glm::vec2(0));
    const glm::vec2 high = area.ScreenToLocal(pixels.Max).value_or(low);
    _window->SetAnchoredPosition((low + high) / 2.0f);
    _window->SetFixedSize(high - low);

    const auto* button = target.Get<Button>();
    if (auto* window = _window->Get<Button>())
        window->Escape = button && button->Escape;
}

} // namespace backline

namespace backline {

void Spotlight::PlaceArrow(const Object& target, const Rect& window) const {
    std::vector<Object*> pointers;
    for (const auto& child : _window->Owner().Children()) {
        if (child->Name == "Pointer")
            pointers.push_back(child.get());
    }
    const auto show = [&](const Object* chosen) {
        for (Object* pointer : pointers)
            pointer->SetActive(pointer == chosen);
    };
    const auto preferred = std::ranges::find(Sides, Pointer, &std::pair<std::string_view, glm::vec2>::first);
    if (pointers.size() != Sides.size() || preferred == Sides.end())
        return show(nullptr);

    // The target's own parts are what the arrow points at, and the balloon is the arrow's to keep clear of as well.
    const std::array<const Object*, 2> spared{&target, &Owner()};
    auto shown = ShownOnCanvases(spared);
    if (const Object* advice = FindShallowest(Owner(), "Advice"))
        shown.push_back(advice->Require<LayoutRect>().ScreenRect());
    const auto& area = _look->Require<LayoutRect>();
    const float scale = area.ScreenRect().Size().x / glm::max(area.LocalRect().Size().x, 1.0f);
    const Rect screen{{0, 0}, Screen::Size()};
    const auto isClear = [&](glm::vec2 way) {
        const glm::vec2 out = glm::normalize(way);
        const glm::vec2 across(-out.y, out.x);
        const glm::vec2 foot = window.Center() + window.Size() / 2.0f * way;
        std::array<glm::vec2, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const float along = i < 2 ? ArrowNearest : ArrowFarthest + ArrowSize;
            const float aside = i % 2 == 0 ? -ArrowSize / 2 : ArrowSize / 2;
            corners[i] = foot + (out * along + across * aside) * scale;
        }
        const Rect arrow = Bounds(corners);
        return screen.Contains(arrow.Min) && screen.Contains(arrow.Max) &&
               std::ranges::none_of(shown, [&](const Rect& thing) { return Overlap(arrow, thing); });
    };
    // The preferred side first, then the others by how far they turn from it, either way.
    const auto first = static_cast<int>(preferred - Sides.begin());
    for (int turn = 0; turn <= 4; ++turn) {
        for (const int side : {first + turn, first - turn}) {
            const auto index = static_cast<std::size_t>((side + 8) % 8);
            if (isClear(Sides[index].second))
                return show(pointers[index]);
        }
    }
    show(nullptr);
}

} // namespace backline
