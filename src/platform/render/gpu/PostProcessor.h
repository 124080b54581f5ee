#pragma once

#include "platform/render/PostEffects.h"
#include "platform/render/gpu/GlObjects.h"

#include <array>

namespace backline {

/// Applies post effects to what the screen holds so far.
class PostProcessor {
public:
    PostProcessor();

    /// Returns the number of draw calls that it made.
    int Apply(const PostEffects& effects, glm::ivec2 screenSize);

private:
    struct Target {
        glm::ivec2 Size{0};
        GlObject Texture;
        GlObject Framebuffer;

        void Resize(glm::ivec2 size);
    };

    void Grade(const PostEffects& effects, glm::ivec2 screenSize);
    void Blur(float amount, glm::ivec2 screenSize);
    void Pass(const Target& source, unsigned framebuffer, glm::ivec2 size);

    GlObject _gradeProgram;
    GlObject _blurProgram;
    GlObject _fadeProgram;
    Target _copy;
    /// Ever smaller copies of the screen; the last two are the same size and blur into each other.
    std::array<Target, 3> _reduced;
    int _drawCalls = 0;
};

} // namespace backline
