/*
 * Hands its three settings to the painter when its turn in the sorting comes.
 */
#include "platform/render/PostProcessingVolume.h"

#include "platform/render/Painter.h"

namespace backline {

BACKLINE_MEMBERS(PostProcessingVolume, ChromaticAberration, Temperature, Blur);

void PostProcessingVolume::Draw(Painter& painter) {
    painter.ApplyPostEffects({ChromaticAberration, Temperature, Blur});
}

} // namespace backline
