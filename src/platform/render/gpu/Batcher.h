#pragma once

#include "platform/render/gpu/BatchState.h"
#include "platform/render/gpu/GlObjects.h"

#include <cstdint>
#include <vector>

namespace backline {

/// Gathers triangles and sends them to the GPU in as few calls as their states allow.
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
    void ClearStencil();
    void Flush();

    const RenderTarget& Target() const { return _usesStencil ? _stencilled : _window; }
    int NextIndex() const { return static_cast<int>(_vertices.size()); }
    unsigned Texture() const { return _texture; }
    int DrawCalls() const { return _drawCalls; }

private:
    void ApplyProgram();
    void ApplyStencil() const;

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
    unsigned _texture = 0;
    BatchState _state;
    int _drawCalls = 0;
};

} // namespace backline
