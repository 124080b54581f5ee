#pragma once

#include "platform/render/PostEffects.h"
#include "platform/render/gpu/GlObjects.h"

#include <array>

namespace backline {

class Batcher;

/// Applies post effects to the frame so far.
class PostProcessor {
public:
    PostProcessor();

    /// Returns the number of draw calls that it made.
    int Apply(const PostEffects& effects, Batcher& frame);

private:
    void Grade(const PostEffects& effects, const RenderTarget& screen);
    void Blur(float amount, Batcher& frame);
    void Pass(const RenderTarget& source, const RenderTarget& destination);

    GlObject _gradeProgram;
    GlObject _blurProgram;
    GlObject _fadeProgram;
    RenderTarget _copy;
    /// Ever smaller copies of the screen; the last two are the same size and blur into each other.
    std::array<RenderTarget, 3> _reduced;
    int _drawCalls = 0;
};

} // namespace backline
