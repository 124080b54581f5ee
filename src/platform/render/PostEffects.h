#pragma once

namespace backline {

/// Changes to a finished picture. An effect at 0 costs nothing.
struct PostEffects {
    /// 0 to 1: how far red and blue part towards the edges.
    float ChromaticAberration = 0;
    /// The white balance, from -100 (cold) to 100 (warm).
    float Temperature = 0;
    /// 0 to 1.
    float Blur = 0;
};

} // namespace backline
