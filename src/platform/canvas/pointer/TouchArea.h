#pragma once

#include "platform/canvas/CanvasElement.h"

namespace backline {

/// Makes a rectangle take touches without showing anything.
class TouchArea : public CanvasElement {
    BACKLINE_TYPE(CanvasElement);

public:
    bool TakesTouches() const override { return true; }
};

} // namespace backline
