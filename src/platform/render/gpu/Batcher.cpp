/*
 * Collects a frame's vertices and indices in memory and cuts the indices into batches wherever the
 * texture or state changes. BeginFrame picks and clears the target, Use sets the state for the
 * triangles added after it, and EndFrame sends what is left. Sending uploads both arrays once,
 * then draws each batch from its own range of indices. Frames with masks are drawn into a target
 * with a stencil buffer and copied to the window at the end. The GL state that Draw changes for
 * one batch is put back before the next, so clears in between are not cut off.
 */
#include "platform/render/gpu/Batcher.h"

#include <GLES3/gl3.h>

namespace backline {
namespace {

// Multiplying by w beforehand lets the GPU's own division give perspective: pixel 0 ends at -1 and
// pixel screenSize at 1. Depth comes to 1 - 0.02 / w, which reaches -1 at w = 0.01, so anything
// nearer is clipped.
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

// For texture 0, where there is nothing to sample.
constexpr std::string_view ColorShader = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

// With dissolve at 0 the dots have a radius of 0.78, more than the 0.707 from a cell's centre to
// its corner, so nothing is lost. At 1 the radius is 0 and nothing is left.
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

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Write marks pixels with 1 and leaves the colours alone; Inside and Outside then test for that 1
// without changing it. None relies on Draw having switched the test off after the batch before.
void ApplyStencil(StencilUse use) {
    if (use == StencilUse::None)
        return;
    glEnable(GL_STENCIL_TEST);
    if (use == StencilUse::Write) {
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else {
        glStencilFunc(use == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

} // namespace

Batcher::Batcher()
    : _colorProgram(MakeProgram(VertexShader, ColorShader)), _pictureProgram(MakeProgram(VertexShader, PictureShader)),
      _effectProgram(MakeProgram(VertexShader, EffectShader)), _vertexBuffer(MakeBuffer()), _indexBuffer(MakeBuffer()) {
    // Both buffers must stay bound: the attribute pointers below take the vertex buffer bound now,
    // and Send fills whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Uv)));
    // Normalized, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, Color)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
    // Colours are already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batcher::BeginFrame(glm::ivec2 size, glm::vec3 background, bool usesStencil) {
    _window.Size = size;
    // Set before Target is asked, which chooses by it. The window has no framebuffer object of its
    // own, so binding it binds framebuffer 0.
    _usesStencil = usesStencil;
    if (usesStencil)
        _stencilled.Resize(size, true);
    _anyFlushed = false;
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

// Asking for the state already in use keeps the batch open, which is what makes neighbouring
// shapes share a draw call.
void Batcher::Use(unsigned texture, const BatchState& state) {
    if (texture == _open.Texture && state == _open.State)
        return;
    CloseBatch();
    _open.Texture = texture;
    _open.State = state;
}

// Indices count from the last time the vertices were forgotten, so one kept across a flush would
// point at the wrong vertex.
int Batcher::AddVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return NextIndex() - 1;
}

void Batcher::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

// The corners go round the quad in order; a and c are the ends of the diagonal that both triangles
// share.
void Batcher::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Batcher::DropCovered() {
    // A mask that lies beneath the cover may still cut what comes after it.
    if (!_usesStencil)
        Forget();
}

void Batcher::ClearStencil() {
    // What has been gathered was meant for the old masks, so it has to be drawn before they go.
    Flush();
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Batcher::Flush() {
    Send(Target());
}

// Works only while the whole frame is still in memory. The clear reuses the background colour set
// in BeginFrame, and the smaller target stays bound afterwards.
bool Batcher::TryFlushTo(const RenderTarget& smaller) {
    if (_anyFlushed || _usesStencil)
        return false;
    smaller.Bind();
    glClear(GL_COLOR_BUFFER_BIT);
    Send(smaller);
    return true;
}

// The target must be bound already; only its size is used here. Even an empty send counts as
// flushed, which rules out TryFlushTo until the next frame.
void Batcher::Send(const RenderTarget& target) {
    _anyFlushed = true;
    CloseBatch();
    if (!_batches.empty()) {
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
    }
    for (const Batch& batch : _batches)
        Draw(batch, glm::vec2(target.Size) / glm::vec2(_window.Size));
    Forget();
}

void Batcher::CloseBatch() {
    const glm::ivec4 box = _open.State.Scissor;
    _open.End = _indices.size();
    // An empty or inverted scissor box shows nothing, and GL rejects a negative width or height.
    // The indices of a dropped batch stay in the buffer, but no range covers them.
    if (_open.End > _open.Begin && box.z > box.x && box.w > box.y)
        _batches.push_back(_open);
    _open.Begin = _open.End;
}

void Batcher::Forget() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The texture and state stay open, so triangles can follow without another Use.
    _open.Begin = 0;
}

void Batcher::Draw(const Batch& batch, glm::vec2 scale) {
    // Scissors are given in window pixels. For a target of half the size, (100, 50, 300, 250)
    // becomes (50, 25, 150, 125), a box of 100 x 100.
    const glm::ivec4 box = glm::round(glm::vec4(batch.State.Scissor) * glm::vec4(scale, scale));
    ApplyProgram(batch);
    ApplyStencil(batch.State.Stencil);
    (batch.State.Opaque ? glDisable : glEnable)(GL_BLEND);
    if (batch.State.Scissor != glm::ivec4(0, 0, _window.Size))
        glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
    glBindTexture(GL_TEXTURE_2D, batch.Texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.End - batch.Begin), GL_UNSIGNED_INT,
                   Offset(batch.Begin * sizeof(std::uint32_t)));
    ++_drawCalls;

    // Clears and post effects cover the whole screen.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Batcher::ApplyProgram(const Batch& batch) {
    const BatchState& state = batch.State;
    const bool hasEffect = state.HasEffect();
    // Inside and Outside need no effect program, as the stencil test does their work outside the
    // shader.
    const GLuint program = (hasEffect ? _effectProgram : batch.Texture != 0 ? _pictureProgram : _colorProgram).Id();
    glUseProgram(program);
    // The window's size even for a smaller target: positions are in window pixels, and the
    // viewport does the shrinking.
    glUniform2f(glGetUniformLocation(program, "screenSize"), _window.Size.x, _window.Size.y);
    if (hasEffect) {
        glUniform1f(glGetUniformLocation(program, "desaturation"), state.Desaturation);
        glUniform1f(glGetUniformLocation(program, "dissolve"), state.Dissolve);
        // Discarded pixels do not reach the stencil, so a mask takes the shape of its picture
        // where alpha is at least a half. At 0 nothing is discarded.
        glUniform1f(glGetUniformLocation(program, "cutoff"), state.Stencil == StencilUse::Write ? 0.5f : 0.0f);
    }
}

} // namespace backline
