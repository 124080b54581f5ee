#pragma once

#include "platform/canvas/LayoutRect.h"

namespace backline {

class Painter;

/// A component that takes part in measuring, drawing or touching its object's rectangle.
class CanvasElement : public Component {
    BACKLINE_TYPE(Component);

public:
    /// The own object's, which is added when it is missing.
    LayoutRect& Layout() const;

    /// The size of what it shows, inside the padding.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    virtual bool CanShrink() const { return false; }
    /// True when a touch on the rectangle goes no further down.
    virtual bool TakesTouches() const { return false; }
    /// False leaves pointer and drag events to the handlers further up, even if this element is one.
    virtual bool HandlesPointers() const { return true; }
    /// True when touches go through the object and everything below it.
    virtual bool PassesTouches() const { return false; }
    /// True when neither the object nor anything below it shows or takes touches.
    virtual bool HidesAll() const { return false; }

    // The painter is in the rectangle's space. These run in this order, each for all the object's elements.

    /// Changes how the object and everything below it are drawn.
    virtual void Prepare(Painter&) {}
    virtual void DrawBackground(Painter&) {}
    virtual void Draw(Painter&) {}
    /// After the children.
    virtual void DrawOverlay(Painter&) {}

protected:
    void OnEnable() override { Layout().RefreshElements(); }
    void OnDisable() override { Layout().RefreshElements(); }
    /// Asks for a new layout, because what it shows has another size.
    void MarkDirty() const;

private:
    mutable LayoutRect* _layout = nullptr;
};

} // namespace backline
