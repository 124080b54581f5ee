#include "platform/render/gpu/Batcher.h"

#include <GLES3/gl3.h>

namespace backline {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
    const float nearPlane = 0.01;
    gl_Position = vec4(position.xy * 2.0 / screenSize - position.z, position.z - 2.0 * nearPlane, position.z);
    uv = vertexUv;
    color = vertexColor;
})";

// A software driver pays for every instruction on every pixel, so nearly everything is drawn with this one. Shapes
// get their soft edges from geometry, and sprites their smoothness from the choice of a reduced copy.
constexpr std::string_view PictureShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

constexpr std::string_view ColorShader = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

constexpr std::string_view EffectShader = R"(
uniform sampler2D picture;
uniform vec2 screenSize;
uniform float desaturation, dissolve, cutoff;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    vec4 pixel = texture(picture, uv) * color;
    if (pixel.a < cutoff)
        discard;
    // Drained of colour, things take the violet grey of the night rather than a neutral one.
    vec3 grey = dot(pixel.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.98, 0.92, 1.36);
    pixel.rgb = mix(pixel.rgb, grey, desaturation);

    // A halftone screen whose dots shrink away.
    vec2 cell = mat2(1.0, 1.0, -1.0, 1.0) * gl_FragCoord.xy * (30.0 / screenSize.y);
    float distance = length(fract(cell) - 0.5);
    result = pixel * clamp(((1.0 - dissolve) * 0.78 - distance) * 16.0, 0.0, 1.0);
})";

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

Batcher::Batcher()
    : _colorProgram(MakeProgram(VertexShader, ColorShader)), _pictureProgram(MakeProgram(VertexShader, PictureShader)),
      _effectProgram(MakeProgram(VertexShader, EffectShader)), _vertexBuffer(MakeBuffer()), _indexBuffer(MakeBuffer()) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, Color)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batcher::BeginFrame(glm::ivec2 size, glm::vec3 background, bool usesStencil) {
    _window.Size = size;
    _usesStencil = usesStencil;
    if (usesStencil)
        _stencilled.Resize(size, true);
    _drawCalls = 0;
    Target().Bind();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::EndFrame() {
    Flush();
    if (_usesStencil)
        _stencilled.CopyTo(_window);
}

void Batcher::Use(unsigned texture, const BatchState& state) {
    if (texture == _texture && state == _state)
        return;
    Flush();
    _texture = texture;
    _state = state;
}

int Batcher::AddVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return NextIndex() - 1;
}

void Batcher::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void Batcher::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Batcher::ClearStencil() {
    Flush();
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Batcher::Flush() {
    const glm::ivec4 box = _state.Scissor;
    if (!_indices.empty() && box.z > box.x && box.w > box.y) {
        ApplyProgram();
        ApplyStencil();
        (_state.Opaque ? glDisable : glEnable)(GL_BLEND);
        if (box != glm::ivec4(0, 0, _window.Size))
            glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;

        // Clears and post effects cover the whole screen.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    _vertices.clear();
    _indices.clear();
}

void Batcher::ApplyProgram() {
    const bool writesMask = _state.Stencil == StencilUse::Write;
    const bool hasEffect = _state.HasEffect();
    const GLuint program = (hasEffect ? _effectProgram : _texture != 0 ? _pictureProgram : _colorProgram).Id();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), _window.Size.x, _window.Size.y);
    if (hasEffect) {
        glUniform1f(glGetUniformLocation(program, "desaturation"), _state.Desaturation);
        glUniform1f(glGetUniformLocation(program, "dissolve"), _state.Dissolve);
        glUniform1f(glGetUniformLocation(program, "cutoff"), writesMask ? 0.5f : 0.0f);
    }
}

void Batcher::ApplyStencil() const {
    if (_state.Stencil == StencilUse::None)
        return;
    glEnable(GL_STENCIL_TEST);
    if (_state.Stencil == StencilUse::Write) {
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else {
        glStencilFunc(_state.Stencil == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

} // namespace backline
