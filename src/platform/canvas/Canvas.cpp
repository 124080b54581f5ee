/*
 * Lays out the root canvases in each frame's layout phase and draws a canvas's tree of rectangles.
 * UpdateLayout sizes the root's rectangle, which arranges what is below it, then announces new
 * sizes and repeats while that leaves work. Draw applies the alpha of the groups above, and
 * DrawTree then descends from the canvas's own rectangle. OnEnable and OnDisable keep the shared
 * list that the frame step and StandsApart read.
 */
#include "platform/canvas/Canvas.h"

#include "platform/base/Global.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/reactive/Scheduler.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

namespace backline {
namespace {

/// A pass can make more work, as when a listener answers a new size with another.
constexpr int MostPasses = 4;
/// How far shadows, glows and outlines may reach beyond a rectangle without being culled with it.
constexpr float Overhang = 96;

struct Canvases {
    std::vector<Canvas*> Enabled;
};

const Subscription everyFrame = Scheduler::EveryFrame(FramePhase::Layout, [] {
    // By index, because a listener to a size may enable or disable a canvas.
    for (std::size_t i = 0; i < Canvas::All().size(); ++i) {
        // Inner canvases are skipped because their rectangles are laid out with their root's tree.
        if (Canvas* canvas = Canvas::All()[i]; &canvas->Root() == canvas)
            canvas->UpdateLayout();
    }
});

void PaintRenderers(const Object& object, Painter& painter) {
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        // A canvas paints its descendants, so this also keeps it from painting itself again from
        // within its own DrawTree.
        if (renderer && renderer->IsActiveAndEnabled() && !renderer->PaintsDescendants() &&
            !renderer->OverridesSorting())
            renderer->Paint(painter);
    }
}

/// The painter is in the rectangle's space.
void DrawTree(LayoutRect& rect, Painter& painter) {
    const auto elements = rect.Elements();
    // One hiding element ends the whole subtree, before any Prepare has touched the painter.
    if (std::ranges::any_of(elements, &CanvasElement::HidesAll))
        return;
    const auto forEachElement = [&](void (CanvasElement::*step)(Painter&)) {
        for (CanvasElement* element : elements)
            (element->*step)(painter);
    };

    forEachElement(&CanvasElement::Prepare);
    const Rect box = rect.LocalRect();
    // A rectangle of 100 by 50 is tested as 292 by 242.
    const bool visible = painter.IsVisible({box.Min - Overhang, box.Max + Overhang});
    if (visible)
        forEachElement(&CanvasElement::DrawBackground);
    // Children cannot show outside a clipping rectangle, so one out of view ends the subtree.
    // Without clipping they may lie beyond their parent and are still visited.
    if (rect.Clip) {
        if (!visible)
            return;
        // Comes after the background, so a shadow drawn there may reach beyond the rectangle while
        // all that follows is cut to it.
        painter.ClipTo(box);
    }
    if (visible)
        forEachElement(&CanvasElement::Draw);
    PaintRenderers(rect.Owner(), painter);

    for (LayoutRect* child : rect.ChildRects()) {
        if (Canvas::StandsApart(child->Owner()))
            continue;
        // Keeps the child's transform, clipping and effects from reaching its next sibling.
        const Painter::Scope scope(painter);
        painter.MultiplyTransform(child->Owner().LocalMatrix());
        DrawTree(*child, painter);
    }
    if (visible)
        forEachElement(&CanvasElement::DrawOverlay);
}

} // namespace

BACKLINE_MEMBERS(Canvas, OverrideSorting, WorldSpace, WorldCamera);

std::span<Canvas* const> Canvas::All() {
    return RunGlobal<Canvases>().Enabled;
}

void Canvas::OnEnable() {
    RunGlobal<Canvases>().Enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(RunGlobal<Canvases>().Enabled, this);
}

Canvas* Canvas::Outer() const {
    // The search starts at the parent, so that a canvas does not find itself.
    return Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
}

Canvas& Canvas::Root() {
    Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

bool Canvas::IsOverlay() const {
    const Canvas* outer = Outer();
    // Only the outermost canvas's WorldSpace counts.
    return outer ? outer->IsOverlay() : !WorldSpace;
}

bool Canvas::StandsApart(const Object& object) {
    // All holds enabled canvases only, so an object whose overriding canvas is disabled is drawn
    // with its parent again.
    return std::ranges::any_of(
        All(), [&](const Canvas* canvas) { return canvas->OverrideSorting && &canvas->Owner() == &object; });
}

glm::vec2 Canvas::FitToScreen() {
    // At least one pixel, so that the scale is never 0 and the division below holds.
    const glm::vec2 pixels = glm::max(Screen::Size(), 1);
    // The smaller ratio lets the design size fit both ways: 960 by 1080 pixels give a scale of 0.5
    // and a canvas of 1920 by 2160 units.
    const float scale = std::min(pixels.x / DesignSize.x, pixels.y / DesignSize.y);
    // An object's position is that of its pivot; this one puts the rectangle's low corner at pixel
    // (0, 0).
    const glm::vec3 origin(pixels * Layout().Pivot(), 0);
    if (Owner().Scale().x != scale || Owner().WorldPosition() != origin) {
        Owner().SetScale(glm::vec3(scale));
        Owner().SetWorldPosition(origin);
    }
    return pixels / scale;
}

void Canvas::UpdateLayout() {
    LayoutRect& rect = Layout();
    // The first pass runs even when nothing is dirty, because the screen may have changed its
    // size.
    for (int pass = 0; pass < MostPasses && (pass == 0 || rect.IsDirty()); ++pass) {
        if (WorldSpace)
            rect.Resize({rect.PreferredWidth(), rect.PreferredHeight(rect.PreferredWidth())});
        else
            rect.Resize(FitToScreen());
        // Listeners are called once the tree is arranged. What they change marks the root dirty
        // and leads to another pass.
        LayoutRect::AnnounceSizes();
    }
}

glm::mat3 Canvas::PlaneToScreen(const Object& object) const {
    glm::mat4 matrix = object.WorldMatrix();
    if (WorldSpace) {
        const Camera* camera = WorldCamera ? WorldCamera.Get() : Camera::Main();
        // A zero matrix makes ScreenToLocal return nothing and ScreenRect an empty rectangle.
        if (!camera)
            return glm::mat3(0);
        const glm::vec2 half = glm::vec2(Screen::Size()) / 2.0f;
        // Takes -1 to 1 to pixels before the division by w: with a half width of 960, -1 becomes 0
        // and 1 becomes 1920.
        const glm::mat4 toPixels({half.x, 0, 0, 0}, {0, half.y, 0, 0}, {0, 0, 1, 0}, {half, 0, 1});
        matrix = toPixels * camera->Projection() * camera->View() * matrix;
    }
    // Points in the plane have z = 0 and their depth is not needed, so the z column and row are
    // dropped. w stays for the perspective division.
    const auto column = [&](int index) { return glm::vec3(matrix[index].x, matrix[index].y, matrix[index].w); };
    return {column(0), column(1), column(3)};
}

void Canvas::Draw(Painter& painter) {
    // DrawTree does not meet the groups above its starting point. The own object's group is left
    // to Prepare, or its alpha would count twice.
    for (const Object* above = Owner().Parent(); above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsActiveAndEnabled())
            painter.MultiplyAlpha(group->Alpha);
    }
    DrawTree(Layout(), painter);
}

} // namespace backline
