#pragma once

#include "platform/render/gpu/BatchState.h"
#include "platform/render/gpu/GlObjects.h"

#include <cstdint>
#include <vector>

namespace backline {

/// Gathers triangles and sends them to the GPU in as few calls as their states allow. They wait for the end of the
/// frame: a driver stalls when a texture changes that it is drawing with, and what gets covered need not be sent at
/// all.
class Batcher {
public:
    struct Vertex {
        /// Homogeneous pixels: x * w, y * w and w.
        glm::vec3 Position;
        glm::vec2 Uv;
        /// Premultiplied, so a colour without alpha adds light.
        glm::u8vec4 Color;
    };

    Batcher();

    void BeginFrame(glm::ivec2 size, glm::vec3 background, bool usesStencil);
    void EndFrame();
    /// The vertices and triangles that follow are drawn this way; texture 0 is plain colour, which takes no effects.
    /// Indices stay valid until the next call.
    void Use(unsigned texture, const BatchState& state);
    int AddVertex(const Vertex& vertex);
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);
    /// Forgets what has been gathered, because the next triangles cover the whole screen.
    void DropCovered();
    void ClearStencil();
    void Flush();
    /// Draws the frame so far into a smaller target, in place of its own. False, and nothing is done, when some of the
    /// frame has gone out already or it has masks.
    bool TryFlushTo(const RenderTarget& smaller);

    const RenderTarget& Target() const { return _usesStencil ? _stencilled : _window; }
    int NextIndex() const { return static_cast<int>(_vertices.size()); }
    unsigned Texture() const { return _open.Texture; }
    int DrawCalls() const { return _drawCalls; }

private:
    struct Batch {
        unsigned Texture = 0;
        BatchState State;
        /// Its part of `_indices`.
        std::size_t Begin = 0;
        std::size_t End = 0;
    };

    void CloseBatch();
    void Forget();
    void Send(const RenderTarget& target);
    void Draw(const Batch& batch, glm::vec2 scale);
    void ApplyProgram(const Batch& batch);

    GlObject _colorProgram;
    GlObject _pictureProgram;
    GlObject _effectProgram;
    GlObject _vertexBuffer;
    GlObject _indexBuffer;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    RenderTarget _window;
    /// A stencil buffer slows a software driver down even when unused, so only frames with masks have one.
    RenderTarget _stencilled;
    bool _usesStencil = false;
    std::vector<Batch> _batches;
    Batch _open;
    bool _anyFlushed = false;
    int _drawCalls = 0;
};

} // namespace backline
