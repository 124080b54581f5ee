#pragma once

#include "platform/base/Enum.h"

namespace backline {

/// How a value travels from one end to the other. `Step` holds the start until the very end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};
BACKLINE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, OutElastic, OutBounce)

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The share of the way covered at `progress`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float progress);

} // namespace backline
