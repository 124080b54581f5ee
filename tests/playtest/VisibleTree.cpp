/*
 * Works out what a player can see and touch in the scene. One depth-first walk, which skips a
 * hidden object with everything below it, serves the search by name, the gathering of texts and
 * boxes, and the printed tree. Touch points are then confirmed with the hit test or a physics ray,
 * so a covered spot is not offered. Results point into the live scene and nothing is cached, so
 * they should be used before the next frame can change it; WaitForTouchPoint looks the name up
 * again in each frame.
 */
#include "playtest/VisibleTree.h"

#include "core/content/AssetBundlesManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/controls/Selectable.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Panel.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/input/Physics.h"
#include "platform/render/Screen.h"
#include "platform/render/text/WorldText.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"

namespace backline {
namespace {

using Objects = std::span<const std::unique_ptr<Object>>;

// An object without a LayoutRect counts as shown whenever it is active. Elements of its ancestors
// are not asked: VisitVisible has already stopped at a hidden one, but a direct caller has to keep
// this in mind.
bool Shows(const Object& object) {
    const auto* rect = object.IsActiveInHierarchy() ? object.Get<LayoutRect>() : nullptr;
    return object.IsActiveInHierarchy() && !(rect && std::ranges::any_of(rect->Elements(), &CanvasElement::HidesAll));
}

// A parent comes before its children, and siblings come in their order, which fixes what an index
// such as `[2]` selects and how texts are joined. The callback runs while the child lists are
// being iterated, so it must not add or remove objects.
void VisitVisible(Objects objects, const std::function<void(Object&, int depth)>& visit, int depth = 0) {
    for (const auto& object : objects) {
        if (Shows(*object)) {
            visit(*object, depth);
            VisitVisible(object->Children(), visit, depth + 1);
        }
    }
}

/// Narrows the matches so far by one piece of a name.
std::vector<Object*> FindBelow(std::span<const Objects> scopes, std::string_view piece) {
    std::optional<std::size_t> nth;
    if (const auto open = piece.rfind('['); open != std::string_view::npos && piece.ends_with(']')) {
        // For `Button[2]` the bracket is at 6 and the size is 9, so one character from 7 is read:
        // `2`. Zero or something that is not a number fails at once, since waiting could not make
        // it match.
        nth = ParseNumber<std::size_t>(piece.substr(open + 1, piece.size() - open - 2));
        if (!nth || *nth == 0)
            FailStep("matches are counted from 1, so \"{}\" names none", piece);
        piece = piece.substr(0, open);
    }
    std::vector<Object*> matches;
    for (const Objects scope : scopes) {
        VisitVisible(scope, [&](Object& object, int) {
            // When one scope lies inside another, the walk meets the same object twice. It must
            // count once, or the index would be off.
            if (object.Name == piece && std::ranges::count(matches, &object) == 0)
                matches.push_back(&object);
        });
    }
    if (!nth)
        return matches;
    // The index counts across the scopes together. One that is too high gives no match rather than
    // a failure, so a caller that waits can go on until enough objects appear.
    return *nth <= matches.size() ? std::vector{matches[*nth - 1]} : std::vector<Object*>();
}

std::string OwnText(const Object& object) {
    if (const auto* inScene = object.Get<WorldText>(); inScene && inScene->IsEnabled())
        return inScene->Text;
    auto* text = object.Get<Text>();
    return text && text->IsEnabled() ? std::string(text->Shaped().PlainText()) : "";
}

bool IsOnScreen(glm::vec2 pixel) {
    return Rect{{0, 0}, Screen::Size()}.Contains(pixel);
}

bool Reaches(const Object* hit, const Object& target) {
    const Component* reached = FindHandler<IPointerHandler>(hit);
    // A disabled control may still take the hit, but a touch on it would do nothing.
    if (const auto* control = dynamic_cast<const Selectable*>(reached); control && !control->Responds())
        return false;
    const Component* own = FindHandler<IPointerHandler>(&target);
    // A target with a handler is reached when the hit leads to that same handler, as a hit on a
    // button's label can. A target without one needs the hit to be inside it.
    return hit && (own ? reached == own : hit->IsWithin(target));
}

std::optional<glm::vec2> CanvasTouchPoint(const LayoutRect& rect) {
    const Rect box = rect.ScreenRect();
    // The middle is tried first, then points 15% in from the edges, so a control that is partly
    // covered or partly off the screen can still be touched. A box at (100, 200) of 200x40 gives
    // (200, 220), (130, 220), (270, 220), then (200, 234) and so on.
    for (const float y : {0.5f, 0.85f, 0.15f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const glm::vec2 pixel = box.Min + box.Size() * glm::vec2(x, y);
            if (IsOnScreen(pixel) && Reaches(HitTest(pixel), rect.Owner()))
                return pixel;
        }
    }
    return std::nullopt;
}

std::optional<glm::vec2> ColliderTouchPoint(const Collider& collider) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const glm::vec2 pixel = camera->WorldToScreen(collider.Owner().LocalToWorld(collider.Center));
    const auto hit = Physics::Raycast(camera->ScreenToRay(pixel));
    // The canvas must have nothing at this pixel, and the ray must meet this collider first. Only
    // the collider's centre is tried.
    return IsOnScreen(pixel) && !HitTest(pixel) && hit && hit->Collider == &collider ? std::optional(pixel)
                                                                                     : std::nullopt;
}

std::string WhyUntouchable(const std::string& name) {
    const auto matches = FindVisible(name);
    if (matches.empty())
        return fmt::format("{} is not visible", name);
    const auto* rect = matches.front()->Get<LayoutRect>();
    const Object* hit = rect ? HitTest(rect->ScreenRect().Center()) : nullptr;
    return fmt::format("{} is disabled, moving, covered or off the screen; a touch on its middle reaches {}",
                       matches.front()->Path(), hit ? hit->Path() : "nothing");
}

/// An icon, as an arrow or a role's emblem, of the interface over the scene. A picture in the scene is scenery, and so
/// are a glow, a backdrop and a large ornament, as the record behind a song's cover.
bool IsInterfaceIcon(const Image& image, const Rect& box) {
    const Canvas* canvas = image.Layout().RootCanvas();
    const glm::vec2 screen = Screen::Size();
    // On a 1920x1080 screen this allows 32400 square pixels, such as 180x180.
    const bool isSmall = box.Size().x * box.Size().y <= screen.x * screen.y / 64;
    return canvas && canvas->IsOverlay() && isSmall && image.Fit == ImageFit::Contain && !image.Additive;
}

/// Around what a control that the player can see draws, unless it spans most of the screen, as a popup's backdrop does.
/// In the scene only its panels count, as a pin's tip and frame: a building's art is scenery, and its sign is text.
std::optional<Rect> ControlBox(const Object& object) {
    const auto* control = object.Get<Selectable>();
    const Canvas* canvas = control && control->IsEnabled() ? control->Layout().RootCanvas() : nullptr;
    if (!canvas)
        return std::nullopt;
    const auto counts = [&](const Object& below) {
        // The dereference relies on DrawnParts, which lists only objects that have a LayoutRect.
        return canvas->IsOverlay() || std::ranges::any_of(below.Get<LayoutRect>()->Elements(), [](const auto* element) {
                   return dynamic_cast<const Panel*>(element) != nullptr;
               });
    };
    std::optional<Rect> box;
    for (const auto& [owner, drawn] : DrawnParts(object)) {
        // The box grows to enclose both: (0, 0)-(10, 10) and (5, 5)-(30, 8) give (0, 0)-(30, 10).
        if (counts(*owner))
            box = box ? Rect{glm::min(box->Min, drawn.Min), glm::max(box->Max, drawn.Max)} : drawn;
    }
    const glm::vec2 screen = Screen::Size();
    const glm::vec2 size = box ? box->Size() : glm::vec2(0);
    // A control that draws nothing that counts has no box, and neither has one that covers half
    // the screen or more.
    return box && size.x * size.y < screen.x * screen.y / 2 ? box : std::nullopt;
}

} // namespace

std::vector<Object*> FindVisible(std::string_view name) {
    std::vector<Objects> scopes{Scenes::Roots()};
    std::vector<Object*> matches;
    // A piece may match at any depth below the matches of the piece before it, not just among
    // their direct children. The index narrows before the search goes deeper: `Row[2]/Button`
    // finds the buttons of the second row. Once a piece has no match, no scopes are left for those
    // after it.
    for (const auto piece : Split(name, "/")) {
        matches = FindBelow(scopes, piece);
        scopes.clear();
        for (const Object* match : matches)
            scopes.push_back(match->Children());
    }
    return matches;
}

std::string ShownText(const Object& object) {
    std::string shown = OwnText(object);
    // Texts are joined in the order of the walk with one space between them, and empty ones add no
    // space: `Play`, nothing and `Now` give `Play Now`.
    VisitVisible(object.Children(), [&](const Object& below, int) {
        if (const std::string text = OwnText(below); !text.empty())
            shown += shown.empty() ? text : ' ' + text;
    });
    return shown;
}

std::vector<Shown> VisibleThings() {
    std::vector<Shown> shown;
    const auto quoted = [](std::string_view words) { return fmt::format("\"{}\"", words); };
    // One object can add several entries, such as a control and its picture. The returns inside
    // end the visit of this object only; the walk still goes on to its children.
    VisitVisible(Scenes::Roots(), [&](Object& object, int) {
        if (auto* text = object.Get<Text>(); text && text->IsEnabled() && !OwnText(object).empty())
            shown.push_back(
                {Shown::Line, &object, quoted(OwnText(object)), text->Layout().ScreenRect(text->LinesRect())});
        if (const auto control = ControlBox(object))
            shown.push_back({Shown::Control, &object, "the control", *control});
        if (const auto* renderer = object.Get<Renderer>(); renderer && renderer->IsEnabled())
            for (const Rect& landmark : renderer->Landmarks())
                shown.push_back({Shown::Landmark, &object, "a landmark", landmark});
        const auto* image = object.Get<Image>();
        if (!image || !image->IsEnabled() || image->Color.A <= 0)
            return;
        for (const auto& [words, box] : image->Words())
            shown.push_back({Shown::PaintedWords, &object, quoted(words), image->Layout().ScreenRect(box)});
        const auto picture = image->Picture();
        if (!picture)
            return;
        const std::string& name = image->Sprite()->AssetName;
        // A picture from the bundles is listed whatever its size. Others are listed only if they
        // pass as interface icons.
        if (AssetBundlesManager::IsInBundles(AssetBundlesManager::AssetKind::Of<Sprite>(), name))
            shown.push_back(
                {Shown::Picture, &object, fmt::format("the picture {}", name), image->Layout().ScreenRect(*picture)});
        else if (const Rect box = image->Layout().ScreenRect(*picture); IsInterfaceIcon(*image, box))
            shown.push_back({Shown::Icon, &object, fmt::format("the icon {}", name), box});
    });
    return shown;
}

std::vector<DrawnPart> DrawnParts(const Object& object) {
    std::vector<DrawnPart> drawn;
    const auto add = [&](const Object& below, int) {
        const auto* rect = below.Get<LayoutRect>();
        const auto draws = [](const CanvasElement* element) {
            const auto* graphic = dynamic_cast<const Graphic*>(element);
            return graphic && graphic->IsEnabled() && graphic->Color.A > 0;
        };
        // The box is the whole layout rectangle, even where the graphic fills just a part of it.
        if (rect && std::ranges::any_of(rect->Elements(), draws))
            drawn.push_back({&below, rect->ScreenRect()});
    };
    // The walk below covers only the children, so the object is tested and added here. If it is
    // hidden, the result is empty.
    if (Shows(object)) {
        add(object, 0);
        VisitVisible(object.Children(), add);
    }
    return drawn;
}

std::vector<Rect> DrawnRects(const Object& object) {
    std::vector<Rect> drawn;
    for (const DrawnPart& part : DrawnParts(object))
        drawn.push_back(part.Box);
    return drawn;
}

std::vector<Opaque> OpaqueThings() {
    // Less than this dims what it lies on, as a locked card's shade does, and leaves it to be read.
    constexpr float Hiding = 0.9f;
    std::vector<Opaque> opaque;
    VisitVisible(Scenes::Roots(), [&](Object& object, int) {
        const auto* rect = object.Get<LayoutRect>();
        // Only images and panels can hide something; texts and other graphics do not count. With
        // the limit at 0.9, an alpha of 0.95 hides and 0.6 does not. An additive image adds its
        // light to what is behind it, so it does not hide it.
        const auto hides = [](const CanvasElement* element) {
            const auto* image = dynamic_cast<const Image*>(element);
            const auto* graphic = image ? image : dynamic_cast<const Graphic*>(dynamic_cast<const Panel*>(element));
            return graphic && graphic->IsEnabled() && graphic->Color.A >= Hiding && !(image && image->Additive);
        };
        if (!rect || !rect->RootCanvas() || !std::ranges::any_of(rect->Elements(), hides))
            return;
        // An image hides only where its picture is.
        const auto* image = object.Get<Image>();
        // Where a panel shares the object, the full rectangle counts, and likewise for an image
        // that has no picture.
        const auto picture = image && !object.Get<Panel>() ? image->Picture() : std::nullopt;
        opaque.push_back({&object, picture ? rect->ScreenRect(*picture) : rect->ScreenRect()});
    });
    return opaque;
}

std::optional<glm::vec2> TouchPoint(Object& object) {
    // On a canvas the answer is final, even when it is empty. An object in the scene is tried by
    // its colliders first, and then by the first control that is found in it.
    if (const auto* rect = object.Get<LayoutRect>(); rect && rect->RootCanvas())
        return CanvasTouchPoint(*rect);
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (const auto pixel = ColliderTouchPoint(*collider))
            return pixel;
    }
    const auto* control = object.GetInChildren<Selectable>();
    return control ? CanvasTouchPoint(control->Layout()) : std::nullopt;
}

glm::vec2 WaitForTouchPoint(Playtest& test, const std::string& name) {
    // Slow enough for a button that floats or pulses to count as still.
    constexpr float StillPixelsPerFrame = 2;
    std::optional<glm::vec2> point;
    test.WaitUntil(
        [&] {
            // The point is cleared before each look, so a frame without one starts the comparison
            // over. Two looks in a row must agree, which takes at least one frame: a shift of 1.5
            // pixels counts as still, one of 5 keeps waiting.
            const auto last = std::exchange(point, std::nullopt);
            for (Object* match : FindVisible(name))
                point = point ? point : TouchPoint(*match);
            return point && last && glm::distance(*point, *last) <= StillPixelsPerFrame;
        },
        [&] { return WhyUntouchable(name); });
    // WaitUntil returns only once the condition has held, and throws otherwise, so there is a
    // point here.
    return *point;
}

std::string DescribeTree() {
    std::string tree;
    VisitVisible(Scenes::Roots(), [&](const Object& object, int depth) {
        // The empty string is padded to two spaces per level, so depth 3 indents by six.
        tree += fmt::format("{:{}}{}", "", 2 * depth, object.Name);
        if (const auto* rect = object.Get<LayoutRect>())
            tree += ' ' + DescribeRect(rect->ScreenRect());
        if (const auto* control = object.Get<Selectable>(); control && !control->Responds())
            tree += " (disabled)";
        // Line breaks are written as `\n`, which keeps an object on one line of the tree.
        if (const std::string text = OwnText(object); !text.empty())
            tree += fmt::format(" \"{}\"", ReplaceAll(text, "\n", "\\n"));
        tree += '\n';
    });
    return tree;
}

std::string DescribeRect(const Rect& box) {
    // Screen positions run upwards, but this prints the top left corner measured from the top. On
    // a screen 1080 high, a box from (100, 200) to (300, 240) prints as [100,840 200x40].
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", box.Min.x, Screen::Size().y - box.Max.y, box.Size().x,
                       box.Size().y);
}

} // namespace backline
