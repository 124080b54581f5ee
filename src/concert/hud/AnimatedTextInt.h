#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Handle.h"

namespace backline {

class Text;

/// Counts a text up to each new number, from the number that it was last given.
class AnimatedTextInt {
public:
    struct Settings {
        float Duration = 0.2f;
        float Delay = 0;
        /// How much the letters swell while it counts.
        float ScaleMultiplier = 1;

        void MapFields(FieldMap& fields) {
            fields("Duration", Duration)("Delay", Delay)("ScaleMultiplier", ScaleMultiplier);
        }
    };
};

} // namespace backline
