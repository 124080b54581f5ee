#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/scene/Color.h"

namespace backline {

/// Anything on a canvas that has a colour.
class Graphic : public CanvasElement {
    BACKLINE_TYPE(CanvasElement);

public:
    backline::Color Color;
};

} // namespace backline
