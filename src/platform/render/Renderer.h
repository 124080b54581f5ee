#pragma once

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"

#include <vector>

namespace backline {

class Painter;

/// Back to front.
enum class SortingLayer { Background, Stage, Panel1, Panel2, Panel3, Panel4, Default, Foreground, UI };
BACKLINE_ENUM(SortingLayer, Background, Stage, Panel1, Panel2, Panel3, Panel4, Default, Foreground, UI)

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
BACKLINE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// Something that is drawn. Each camera draws what it sees by sorting layer, then by sorting order, then from far to
/// near, then in the order of the tree. Overlays follow the last camera, sorted the same way, in the screen's pixels.
class Renderer : public Component {
    BACKLINE_TYPE(Component);

public:
    backline::SortingLayer SortingLayer = backline::SortingLayer::Default;
    int SortingOrder = 0;
    backline::MaskInteraction MaskInteraction = backline::MaskInteraction::None;

    /// Draws in the object's own space, and leaves the painter as it was.
    void Paint(Painter& painter);

    virtual bool IsOverlay() const { return false; }
    /// True for a canvas, which paints the renderers on and below its object itself.
    virtual bool PaintsDescendants() const { return false; }
    /// True for a renderer that takes its own place in the sorting even inside a canvas.
    virtual bool OverridesSorting() const { return false; }
    /// Around each of the small things that it draws for a player to find, as the dots of a route, in screen pixels.
    /// None for what is only scenery.
    virtual std::vector<Rect> Landmarks() const { return {}; }

protected:
    virtual void Draw(Painter& painter) = 0;
};

} // namespace backline
