/*
 * Runs shader passes that cover the whole screen over a frame already drawn: a colour grade, then
 * a blur that is mixed with the sharp picture. The passes read from textures of their own, because
 * a texture cannot be sampled while it is drawn to, and the last pass of each effect writes back
 * to the frame's target. A pass uses whatever program, uniforms and blend state its caller has
 * just set, so these must come before it.
 */
#include "platform/render/gpu/PostProcessor.h"

#include "platform/render/gpu/Batcher.h"

#include <GLES3/gl3.h>

namespace backline {
namespace {

// One triangle, built from the vertex number alone. Vertices 0, 1 and 2 get uv (0, 0), (2, 0) and
// (0, 2), hence the corners (-1, -1), (3, -1) and (-1, 3), which cover the screen without an inner
// seam.
constexpr std::string_view CoverScreen = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Red and blue shift apart with the cube of the distance from the centre, so the middle stays
// sharp. A warmth of 1 multiplies red by 1.3 and blue by 0.65.
constexpr std::string_view GradeShader = R"(
uniform sampler2D picture;
uniform float aberration, warmth;
in vec2 uv;
out vec4 result;
void main() {
    vec2 outward = uv - 0.5;
    vec2 shift = outward * dot(outward, outward) * aberration * 0.1;
    vec3 color = vec3(texture(picture, uv - shift).r, texture(picture, uv).g, texture(picture, uv + shift).b);
    result = vec4(color * (1.0 + warmth * vec3(0.3, 0.02, -0.35)), 1.0);
})";

// Nine Gaussian weights in five bilinear samples.
constexpr std::string_view BlurShader = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv) * 0.22703
        + (texture(picture, uv + stride * 1.38462) + texture(picture, uv - stride * 1.38462)) * 0.31622
        + (texture(picture, uv + stride * 3.23077) + texture(picture, uv - stride * 3.23077)) * 0.07027;
})";

constexpr std::string_view FadeShader = R"(
uniform sampler2D picture;
uniform float opacity;
in vec2 uv;
out vec4 result;
void main() {
    result = vec4(texture(picture, uv).rgb, 1.0) * opacity;
})";

} // namespace

PostProcessor::PostProcessor()
    : _gradeProgram(MakeProgram(CoverScreen, GradeShader)), _blurProgram(MakeProgram(CoverScreen, BlurShader)),
      _fadeProgram(MakeProgram(CoverScreen, FadeShader)) {}

int PostProcessor::Apply(const PostEffects& effects, Batcher& frame) {
    _drawCalls = 0;
    if (effects.ChromaticAberration != 0 || effects.Temperature != 0) {
        frame.Flush();
        Grade(effects, frame.Target());
    }
    if (effects.Blur > 0)
        Blur(effects.Blur, frame);
    return _drawCalls;
}

void PostProcessor::Grade(const PostEffects& effects, const RenderTarget& screen) {
    _copy.Resize(screen.Size);
    screen.CopyTo(_copy);
    glDisable(GL_BLEND);
    glUseProgram(_gradeProgram.Id());
    glUniform1f(glGetUniformLocation(_gradeProgram.Id(), "aberration"), effects.ChromaticAberration);
    glUniform1f(glGetUniformLocation(_gradeProgram.Id(), "warmth"), effects.Temperature / 100);
    Pass(_copy, screen);
}

void PostProcessor::Blur(float amount, Batcher& frame) {
    const RenderTarget& screen = frame.Target();
    // A fixed height makes the blur look the same in every window.
    constexpr int Height = 160;
    // A screen of 1920 by 1080 gives 284 by 160.
    const glm::ivec2 size(screen.Size.x * Height / screen.Size.y, Height);
    auto& [larger, first, second] = _reduced;
    larger.Resize(size * 2);
    first.Resize(size);
    second.Resize(size);

    // Even unblurred, the small copy is soft: a slight blur lets the sharp picture show through. A strong one has no
    // use for it, and saves drawing it.
    const float opacity = std::min(amount * 3, 1.0f);
    if (opacity < 1 || !frame.TryFlushTo(larger)) {
        frame.Flush();
        screen.CopyTo(larger);
    }
    larger.CopyTo(first);

    glDisable(GL_BLEND);
    glUseProgram(_blurProgram.Id());
    const GLint stride = glGetUniformLocation(_blurProgram.Id(), "stride");
    // A Gaussian blur splits into a pass along the rows and one along the columns. The second
    // leaves the result in `first`.
    glUniform2f(stride, amount / first.Size.x, 0);
    Pass(first, second);
    glUniform2f(stride, 0, amount / first.Size.y);
    Pass(second, first);

    // An amount of 0.2 gives an opacity of 0.6 and needs blending. From a third upwards the blur
    // replaces the picture, so blending stays off.
    if (opacity < 1)
        glEnable(GL_BLEND);
    glUseProgram(_fadeProgram.Id());
    glUniform1f(glGetUniformLocation(_fadeProgram.Id(), "opacity"), opacity);
    Pass(first, screen);
}

void PostProcessor::Pass(const RenderTarget& source, const RenderTarget& destination) {
    destination.Bind();
    glBindTexture(GL_TEXTURE_2D, source.Texture.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
}

} // namespace backline
