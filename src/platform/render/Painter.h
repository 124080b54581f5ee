#pragma once

#include "platform/render/PostEffects.h"
#include "platform/render/Rect.h"
#include "platform/render/ShapeStyle.h"
#include "platform/render/gpu/BatchState.h"

#include <cstdint>
#include <memory>
#include <span>

namespace backline {

class Atlas;
class Batcher;
class PostProcessor;
class Sprite;
struct AtlasRegion;

struct MeshVertex {
    glm::vec3 Position{0};
    /// (0, 0) is a picture's bottom left.
    glm::vec2 Uv{0};
    Color Tint = Color::White();
};

/// Draws into the current frame, in local units with y upwards; what comes later covers what came before.
/// Everything joins one batch until the clip, the desaturation or the dissolve changes, or a large picture is drawn.
class Painter {
    struct State {
        /// To homogeneous pixels.
        glm::mat4 FromWorld{1};
        glm::mat4 FromLocal{1};
        glm::vec4 Tint{1};
        float Additive = 0;
        BatchState Batch;
    };

public:
    /// Puts the transform, the tint, the clip and the effects back when it goes.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        Scope(const Scope&) = delete;
        ~Scope() { _painter._state = _saved; }

    private:
        Painter& _painter;
        State _saved;
    };

    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    /// Needs a current GL context for as long as it lives.
    Painter();
    ~Painter();

    /// From here on, world units are the screen's pixels.
    void BeginFrame(glm::ivec2 screenSize, Color background, bool usesStencil = false);
    /// Returns the frame's number of draw calls.
    int EndFrame();
    void SetCamera(const glm::mat4& viewProjection);
    /// Frees the GPU's copies of all pictures that the next frame does not draw.
    void ForgetPictures();

    void SetTransform(const glm::mat4& localToWorld);
    /// Moves into a space inside the present local one.
    void MultiplyTransform(const glm::mat4& innerToLocal);
    void MultiplyTint(Color tint);
    void MultiplyAlpha(float alpha) { _state.Tint.a *= alpha; }
    /// 0 covers what lies behind, 1 adds light to it.
    void SetAdditive(float amount) { _state.Additive = amount; }
    void SetDesaturation(float amount) { _state.Batch.Desaturation = amount; }
    /// 0 is whole, 1 is gone.
    void SetDissolve(float amount) { _state.Batch.Dissolve = amount; }
    /// Narrows the clip to the box on the screen around `rect`.
    void ClipTo(const Rect& rect);
    void UseStencil(StencilUse use) { _state.Batch.Stencil = use; }
    void ClearStencil();

    /// False when the rectangle lies wholly outside the clip or the screen.
    bool IsVisible(const Rect& rect) const;
    /// Homogeneous pixels: x * w, y * w and w.
    glm::vec3 Project(glm::vec3 point) const;
    /// How many local units one pixel spans at a point, along x and along y.
    glm::vec2 PixelAt(glm::vec2 point) const;
    /// The local direction from a point to the viewer.
    glm::vec3 TowardsViewer(glm::vec3 point) const;
    /// True when a local unit is a square on the screen, neither turned nor in perspective.
    bool IsUpright() const;

    /// With hard edges; `DrawShape` has smooth ones.
    void DrawRect(const Rect& rect, Color color);
    /// `part` is in fractions of the picture, from its bottom left.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& part = WholePicture);
    /// Stretches only what lies between the sprite's borders.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    /// A slice of the rectangle as of a pie. Degrees run clockwise from the top. Without a sprite it is plain.
    void DrawSector(const Sprite* sprite, const Rect& rect, Color color, float fromDegrees, float sweepDegrees);
    /// Without a sprite, only the vertices' tints show.
    void DrawTriangles(const Sprite* sprite, std::span<const MeshVertex> vertices, std::span<const int> indices);
    void DrawRegion(const AtlasRegion& region, const Rect& rect, Color color);

    void DrawShape(const Rect& rect, const ShapeStyle& style);
    void DrawPolyline(std::span<const glm::vec2> points, float thickness, Color color, bool roundEnds = true);
    /// Degrees run clockwise from the top; `radius` reaches the middle of the stroke.
    void DrawArc(glm::vec2 center, float radius, float thickness, Color color, float fromDegrees = 0,
                 float sweepDegrees = 360, bool roundEnds = true);

    /// Changes everything drawn so far.
    void ApplyPostEffects(const PostEffects& effects);

    Atlas& Pictures() { return *_atlas; }

private:
    friend class ShapeBuilder;
    friend class StrokeBuilder;

    /// Starts a piece of geometry; `localSize` is how large the whole sprite would be.
    AtlasRegion Begin(const Sprite* sprite, glm::vec2 localSize = {}, glm::vec2 at = {});
    /// Starts plain geometry that fills `rect`.
    AtlasRegion BeginPlain(const Rect& rect, bool opaque);
    void Use(unsigned texture, bool opaque);
    /// Worth a draw call of its own, if that makes its pixels cheaper.
    bool IsLarge(const Rect& rect) const;
    /// To be called before `rect` is filled with opaque pixels.
    void DropIfCoveredBy(const Rect& rect);
    void AddSilhouette(const AtlasRegion& region, const Rect& rect, glm::vec4 shaded);
    /// Tinted, premultiplied and made additive as the state says.
    glm::vec4 Shade(Color color) const;
    int AddVertex(glm::vec3 position, glm::vec2 uv, glm::vec4 shaded);
    void AddQuad(const Rect& rect, glm::vec2 uvFrom, glm::vec2 uvTo, glm::vec4 shaded);
    /// Nothing when a corner lies behind the viewer.
    std::optional<Rect> ScreenBounds(const Rect& rect) const;

    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<Batcher> _batcher;
    std::unique_ptr<PostProcessor> _postProcessor;
    State _state;
    glm::ivec2 _screenSize{1};
    int _postDrawCalls = 0;
};

} // namespace backline
