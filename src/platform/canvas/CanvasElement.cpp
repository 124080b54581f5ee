/*
 * Links an element to its object's rectangle, which is looked up or added on first use and then
 * remembered.
 */
#include "platform/canvas/CanvasElement.h"

#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/pointer/TouchArea.h"

namespace backline {

BACKLINE_MEMBERS(CanvasElement);
BACKLINE_MEMBERS(Graphic, Color);
BACKLINE_MEMBERS(TouchArea);

LayoutRect& CanvasElement::Layout() const {
    if (!_layout)
        _layout = &Owner().GetOrAdd<LayoutRect>();
    return *_layout;
}

void CanvasElement::MarkDirty() const {
    // Disabled elements are not measured, and enabling one marks the layout through
    // RefreshElements.
    if (IsActiveAndEnabled())
        Layout().MarkDirty();
}

} // namespace backline
