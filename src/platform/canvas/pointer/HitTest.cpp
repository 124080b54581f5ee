/*
 * Finds the object that a screen pixel touches, and tells which of two objects is drawn first.
 * `HitTest` visits the canvases that sort themselves and keeps the hit from the one drawn last,
 * while `HitTree` searches a single canvas. Drawing runs from parent to children and from the
 * first sibling to the last, so the search goes the other way and can stop at its first hit. Both
 * rest on the same order, so a change to one comparison has to keep what is touched in step with
 * what is drawn.
 */
#include "platform/canvas/pointer/HitTest.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/layout/LayoutGroups.h"

namespace backline {
namespace {

// One such element shuts out the whole subtree, because `HitTree` returns before it looks at the
// children.
bool IsUntouchable(const LayoutRect& rect) {
    return std::ranges::any_of(
        rect.Elements(), [](const CanvasElement* element) { return element->HidesAll() || element->PassesTouches(); });
}

bool Covers(const LayoutRect& rect, glm::vec2 pixel) {
    const auto local = rect.ScreenToLocal(pixel);
    return local && rect.LocalRect().Contains(*local);
}

// Without `Clip`, a child that hangs over the edge of its parent is still found, since the
// parent's own rectangle is tested only after the children.
Object* HitTree(LayoutRect& rect, glm::vec2 pixel) {
    if (IsUntouchable(rect) || (rect.Clip && !Covers(rect, pixel)))
        return nullptr;
    // A grid can be long, so its cells are not searched for parts that hang over their edges.
    const bool isGrid = rect.Owner().Get<Grid>() != nullptr;
    for (LayoutRect* child : std::views::reverse(rect.ChildRects())) {
        if (isGrid && !Covers(*child, pixel))
            continue;
        if (Object* hit = Canvas::StandsApart(child->Owner()) ? nullptr : HitTree(*child, pixel))
            return hit;
    }
    const bool takes = std::ranges::any_of(rect.Elements(), &CanvasElement::TakesTouches);
    return takes && Covers(rect, pixel) ? &rect.Owner() : nullptr;
}

// `HitTree` starts at a canvas and sees nothing above it, so the rectangles further up are checked
// here, one nearest ancestor at a time.
bool IsBelowUntouchable(const Object& object) {
    const auto* above = object.Parent() ? object.Parent()->GetInParents<LayoutRect>() : nullptr;
    return above && (IsUntouchable(*above) || IsBelowUntouchable(above->Owner()));
}

// The tuple compares from left to right: an overlay of order 0 comes after a canvas of order 100
// that is not one. Equal ranks fall back to the tree.
bool IsDrawnBefore(const Canvas& first, const Canvas& second) {
    const auto rank = [](const Canvas& canvas) {
        return std::tuple(canvas.IsOverlay(), canvas.SortingLayer, canvas.SortingOrder);
    };
    return rank(first) != rank(second) ? rank(first) < rank(second) : ComesBefore(first.Owner(), second.Owner());
}

/// The canvas that sorts an object among the others.
Canvas* SortingCanvas(Object& object) {
    // A nested canvas that neither overrides sorting nor is its own root is passed over, as its
    // content sorts with the canvas above.
    for (Object* at = &object; at; at = at->Parent()) {
        if (auto* canvas = at->Get<Canvas>();
            canvas && canvas->IsEnabled() && (canvas->OverrideSorting || &canvas->Root() == canvas))
            return canvas;
    }
    return nullptr;
}

} // namespace

bool IsDrawnBefore(Object& first, Object& second) {
    const Canvas* firstCanvas = SortingCanvas(first);
    const Canvas* secondCanvas = SortingCanvas(second);
    // What is on no canvas is in the scene, under every canvas that is an overlay.
    if (!firstCanvas || !secondCanvas)
        return !firstCanvas && secondCanvas && secondCanvas->IsOverlay();
    return firstCanvas == secondCanvas ? ComesBefore(first, second) : IsDrawnBefore(*firstCanvas, *secondCanvas);
}

Object* HitTest(glm::vec2 pixel) {
    const Canvas* topmost = nullptr;
    Object* found = nullptr;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->OverrideSorting && &canvas->Root() != canvas)
            continue;
        // A canvas becomes `topmost` only by a hit, so one that the pixel misses does not hide
        // those below it.
        if ((topmost && IsDrawnBefore(*canvas, *topmost)) || IsBelowUntouchable(canvas->Owner()))
            continue;
        if (Object* hit = HitTree(canvas->Layout(), pixel)) {
            topmost = canvas;
            found = hit;
        }
    }
    return found;
}

bool ComesBefore(const Object& first, const Object& second) {
    if (first.IsWithin(second))
        return false;
    if (second.IsWithin(first))
        return true;
    // Climbs to the ancestor whose parent also holds the other object, where the sibling indices
    // can be compared. Under a shared parent, something deep in child 2 comes before something
    // deep in child 5.
    const auto branchApartFrom = [](const Object* object, const Object& other) {
        while (object->Parent() && !other.IsWithin(*object->Parent()))
            object = object->Parent();
        return object->SiblingIndex();
    };
    return branchApartFrom(&first, second) < branchApartFrom(&second, first);
}

} // namespace backline
