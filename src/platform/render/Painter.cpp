/*
 * Turns drawing calls in local units into shaded vertices in pixel space and passes them to a
 * batcher. A frame runs from BeginFrame through SetCamera and the drawing calls to EndFrame, and
 * _state carries the transform, tint, clip and effects that apply to each draw. A sprite is first
 * placed in the atlas at the size it covers on the screen, then Use announces the texture and
 * state, and only then do its vertices follow. Positions keep their w undivided, so code that
 * needs real pixels divides by it first.
 */
#include "platform/render/Painter.h"

#include "platform/render/Sprite.h"
#include "platform/render/gpu/Atlas.h"
#include "platform/render/gpu/Batcher.h"
#include "platform/render/gpu/PostProcessor.h"

#include <glm/gtc/matrix_transform.hpp>

namespace backline {
namespace {

// Below this w a point counts as too near or behind the viewer, where dividing would throw it far
// off or mirror it.
constexpr float SmallestW = 0.01f;
constexpr float Tiny = 1e-12f;

// Positions and uvs both go through this order, which is what pairs them corner by corner in
// AddQuad.
std::array<glm::vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min, glm::vec2(rect.Max.x, rect.Min.y), rect.Max, glm::vec2(rect.Min.x, rect.Max.y)};
}

// Twice the signed area of the triangle that the two vectors span.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

Painter::Painter() : _atlas(std::make_unique<Atlas>()), _batcher(std::make_unique<Batcher>()) {}

Painter::~Painter() = default;

void Painter::BeginFrame(glm::ivec2 screenSize, Color background, bool usesStencil) {
    _screenSize = screenSize;
    // Replacing the whole state drops any transform, tint, clip or effect left from the last
    // frame.
    _state = {.Batch = {.Scissor = glm::ivec4(0, 0, screenSize)}};
    _postDrawCalls = 0;
    _atlas->BeginFrame();
    _batcher->BeginFrame(screenSize, background.ToVector(), usesStencil);
}

int Painter::EndFrame() {
    _batcher->EndFrame();
    return _batcher->DrawCalls() + _postDrawCalls;
}

void Painter::SetCamera(const glm::mat4& viewProjection) {
    const glm::vec3 half(glm::vec2(_screenSize) / 2.0f, 1);
    // Maps clip space to pixels while keeping w: x becomes half.x * (x + w). On a screen 800 wide,
    // -1 lands on 0 and 0 on 400 once divided.
    _state.FromWorld = glm::scale(glm::translate(glm::mat4(1), {half.x, half.y, 0}), half) * viewProjection;
    // Local space equals world space until SetTransform. A transform set before the camera is
    // lost.
    _state.FromLocal = _state.FromWorld;
}

void Painter::ForgetPictures() {
    _atlas->Clear();
}

void Painter::SetTransform(const glm::mat4& localToWorld) {
    _state.FromLocal = _state.FromWorld * localToWorld;
}

void Painter::MultiplyTransform(const glm::mat4& innerToLocal) {
    _state.FromLocal *= innerToLocal;
}

void Painter::MultiplyTint(Color tint) {
    _state.Tint *= tint.ToVector();
}

void Painter::ClipTo(const Rect& rect) {
    const auto bounds = ScreenBounds(rect);
    // Without usable bounds the old clip stays, which may draw too much but never hides anything
    // wrongly.
    if (!bounds)
        return;
    glm::ivec4& clip = _state.Batch.Scissor;
    const glm::vec2 low(clip.x, clip.y);
    const glm::vec2 high(clip.z, clip.w);
    // The scissor holds two corners, not a size. Clamping both to the old clip intersects them,
    // and a rectangle outside collapses to nothing: 150..200 within 0..100 becomes 100..100. A
    // turned rectangle clips by its bounding box.
    clip = glm::round(glm::vec4(glm::clamp(bounds->Min, low, high), glm::clamp(bounds->Max, low, high)));
}

void Painter::ClearStencil() {
    _batcher->ClearStencil();
}

bool Painter::IsVisible(const Rect& rect) const {
    const auto bounds = ScreenBounds(rect);
    const glm::vec4 clip = _state.Batch.Scissor;
    // Unknown bounds count as visible. A rectangle that merely touches the clip's edge does not.
    return !bounds ||
           (bounds->Max.x > clip.x && bounds->Max.y > clip.y && bounds->Min.x < clip.z && bounds->Min.y < clip.w);
}

glm::vec3 Painter::Project(glm::vec3 point) const {
    const glm::vec4 projected = _state.FromLocal * glm::vec4(point, 1);
    return {projected.x, projected.y, projected.w};
}

// Returns how many local units one pixel spans along each axis at this point. At 100 pixels per
// unit both are 0.01.
glm::vec2 Painter::PixelAt(glm::vec2 point) const {
    const glm::mat4& matrix = _state.FromLocal;
    const glm::vec3 projected = Project({point, 0});
    const float w = std::max(projected.z, SmallestW);
    const glm::vec2 onScreen = glm::vec2(projected) / w;
    // The quotient rule for x / w and y / w: how the screen position moves per local unit,
    // including the change in w under perspective.
    const glm::vec2 alongX = (glm::vec2(matrix[0]) - onScreen * matrix[0].w) / w;
    const glm::vec2 alongY = (glm::vec2(matrix[1]) - onScreen * matrix[1].w) / w;
    // Measured across the other axis, which is what counts where perspective shears the plane.
    return (glm::vec2(glm::length(alongY), glm::length(alongX)) + Tiny) / (std::abs(Cross(alongX, alongY)) + Tiny);
}

glm::vec3 Painter::TowardsViewer(glm::vec3 point) const {
    // GLM stores columns, so the transpose is needed to get the row that computes each output
    // coordinate.
    const glm::mat4 rows = glm::transpose(_state.FromLocal);
    const glm::vec3 projected = Project(point);
    // Along the line of sight, neither coordinate on the screen changes.
    const glm::vec3 sight = glm::cross(glm::vec3(rows[0] * projected.z - rows[3] * projected.x),
                                       glm::vec3(rows[1] * projected.z - rows[3] * projected.y));
    const float length = glm::length(sight);
    // With no distinct line of sight, the viewer is taken to be on the negative z side.
    if (length == 0)
        return {0, 0, -1};
    // The third row gives depth, which grows away from the viewer, so a vector along which it
    // rises is flipped.
    return sight / (glm::dot(sight, glm::vec3(rows[2])) > 0 ? -length : length);
}

bool Painter::IsUpright() const {
    const glm::mat4& matrix = _state.FromLocal;
    // Sums the turn and the difference between the two scales, and allows a thousandth of the x
    // scale: 0.1 at 100 pixels per unit. A mirrored x axis fails, as the sum cannot be below a
    // negative number.
    const float skew = std::abs(matrix[0].y) + std::abs(matrix[1].x) + std::abs(matrix[0].x - matrix[1].y);
    return matrix[0].w == 0 && matrix[1].w == 0 && skew < matrix[0].x * 0.001f;
}

void Painter::DrawRect(const Rect& rect, Color color) {
    // A shaded colour of all zeros neither adds nor covers anything.
    if (Shade(color) == glm::vec4(0) || !IsVisible(rect))
        return;
    const AtlasRegion white = BeginPlain(rect, Shade(color).a >= 1);
    AddQuad(rect, white.From, white.To, Shade(color));
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
    const glm::vec4 shaded = Shade(color);
    if (shaded == glm::vec4(0) || !IsVisible(rect))
        return;
    // The atlas is asked for the whole picture's size: half of it across 100 units needs 200. The
    // lower limit keeps an empty part from dividing by zero.
    const AtlasRegion region = Begin(&sprite, rect.Size() / glm::max(glm::abs(part.Size()), 1e-4f), rect.Center());
    const bool isSolid = region.Outline && region.Outline->IsOpaque;
    if (isSolid && shaded.a >= 1 && IsLarge(rect)) {
        // This comes before the quad is added, because it concerns only what was drawn earlier.
        DropIfCoveredBy(rect);
        Use(region.Texture, true);
    } else if (region.Outline && !isSolid && part == WholePicture) {
        // The outline's bands are in the uv of the whole picture, so a partial draw falls through
        // to a plain quad.
        return AddSilhouette(region, rect, shaded);
    }
    AddQuad(rect, region.Map(part.Min), region.Map(part.Max), shaded);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    const glm::vec4 border = sprite.Shape().Border;
    if (border == glm::vec4(0))
        return DrawSprite(sprite, rect, color);
    const glm::vec4 shaded = Shade(color);
    if (shaded == glm::vec4(0) || !IsVisible(rect))
        return;

    const glm::vec2 low(border.x, border.y);
    const glm::vec2 high(border.z, border.w);
    // When the rectangle is smaller than its borders, they shrink together: borders of 20 and 20
    // in a width of 30 get a scale of at most 0.75.
    const glm::vec2 room = glm::max(rect.Size(), 0.0f) / glm::max(low + high, Tiny);
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array edges{rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
    // The cuts ignore the scale, so squeezed borders still show their full artwork.
    const std::array cuts{glm::vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), glm::vec2(1)};

    // The size follows the borders' scale rather than the stretched rectangle, so a wide panel
    // does not demand a huge picture.
    const AtlasRegion region = Begin(&sprite, sprite.Size() * scale, rect.Center());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad({{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
                    region.Map({cuts[column].x, cuts[row].y}), region.Map({cuts[column + 1].x, cuts[row + 1].y}),
                    shaded);
        }
    }
}

void Painter::DrawSector(const Sprite* sprite, const Rect& rect, Color color, float fromDegrees, float sweepDegrees) {
    const AtlasRegion region = Begin(sprite, rect.Size(), rect.Center());
    const auto addPoint = [&](glm::vec2 uv) {
        return AddVertex({rect.Min + rect.Size() * uv, 0}, region.Map(uv), Shade(color));
    };
    const auto addEdgePoint = [&](float degrees) {
        const glm::vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // Dividing by the larger component pushes the direction out to the square's edge: 0
        // degrees is the middle of the top, 45 the upper right corner, 90 the middle of the right
        // side.
        return addPoint(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // Stops at multiples of 45 include every corner, so the straight line between two stops never
    // cuts one off.
    constexpr float CornerStep = 45;
    sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
    // A negative sweep starts from its far end, so the loop always counts upwards: from 90 with a
    // sweep of -60 it visits 30, 45 and 90.
    float angle = std::fmod(fromDegrees, 360.0f) + std::min(sweepDegrees, 0.0f);
    const float end = angle + std::abs(sweepDegrees);
    const int center = addPoint(glm::vec2(0.5f));
    int previous = addEdgePoint(angle);
    while (angle < end) {
        angle = std::min((std::floor(angle / CornerStep) + 1) * CornerStep, end);
        const int next = addEdgePoint(angle);
        _batcher->AddTriangle(center, std::exchange(previous, next), next);
    }
}

void Painter::DrawTriangles(const Sprite* sprite, std::span<const MeshVertex> vertices, std::span<const int> indices) {
    // The picture's size on the screen follows from the areas that the triangles cover there and in the picture.
    float screenArea = 0;
    float pictureArea = 0;
    // Both sums hold doubled areas, which cancel in the ratio. A quad of 100 by 100 pixels that
    // shows the whole picture gives 20000 over 2, whose root asks for 100 pixels a side.
    for (std::size_t first = 0; sprite && first + 2 < indices.size(); first += 3) {
        const MeshVertex& a = vertices[indices[first]];
        const MeshVertex& b = vertices[indices[first + 1]];
        const MeshVertex& c = vertices[indices[first + 2]];
        const auto onScreen = [&](const MeshVertex& vertex) {
            const glm::vec3 projected = Project(vertex.Position);
            return glm::vec2(projected) / std::max(projected.z, SmallestW);
        };
        const glm::vec2 origin = onScreen(a);
        screenArea += std::abs(Cross(onScreen(b) - origin, onScreen(c) - origin));
        pictureArea += std::abs(Cross(b.Uv - a.Uv, c.Uv - a.Uv));
    }
    const AtlasRegion region = sprite ? sprite->Place(*_atlas, glm::vec2(std::sqrt(screenArea / (pictureArea + Tiny))))
                                      : BeginPlain({}, false);
    Use(region.Texture, false);

    // The caller's indices count from its own first vertex, so each is shifted: with a base of
    // 100, index 2 becomes 102. They must lie within the vertices, as nothing here checks them.
    const int base = _batcher->NextIndex();
    for (const MeshVertex& vertex : vertices)
        AddVertex(vertex.Position, region.Map(vertex.Uv), Shade(vertex.Tint));
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        _batcher->AddTriangle(base + indices[first], base + indices[first + 1], base + indices[first + 2]);
}

void Painter::DrawRegion(const AtlasRegion& region, const Rect& rect, Color color) {
    Use(region.Texture, false);
    AddQuad(rect, region.From, region.To, Shade(color));
}

void Painter::ApplyPostEffects(const PostEffects& effects) {
    if (effects.ChromaticAberration == 0 && effects.Temperature == 0 && effects.Blur <= 0)
        return;
    // Created on first need, so a painter that never uses these effects does not carry a
    // processor.
    if (!_postProcessor)
        _postProcessor = std::make_unique<PostProcessor>();
    _postDrawCalls += _postProcessor->Apply(effects, *_batcher);
}

AtlasRegion Painter::Begin(const Sprite* sprite, glm::vec2 localSize, glm::vec2 at) {
    // Dividing local units by units per pixel gives pixels. Under perspective that varies across a
    // shape, and the point given decides it.
    const AtlasRegion region =
        sprite ? sprite->Place(*_atlas, glm::abs(localSize) / PixelAt(at)) : _atlas->White(_batcher->Texture());
    Use(region.Texture, false);
    return region;
}

AtlasRegion Painter::BeginPlain(const Rect& rect, bool opaque) {
    // Reading a texture is three quarters of what a pixel costs on a software driver.
    const bool isLarge = IsLarge(rect);
    // A small plain shape goes along with the texture in use instead of forcing a change of state,
    // while a large one gains more from using none. With an effect, the textured path is taken at
    // any size.
    if (_state.Batch.HasEffect() || (!isLarge && _batcher->Texture() != 0))
        return Begin(nullptr);
    Use(0, opaque && isLarge);
    return {};
}

void Painter::Use(unsigned texture, bool opaque) {
    // Opacity belongs to one draw, so it is set on a copy. The shared state, which DropIfCoveredBy
    // compares with a plain one, does not take it on.
    BatchState state = _state.Batch;
    state.Opaque = opaque && !state.HasEffect();
    _batcher->Use(texture, state);
}

bool Painter::IsLarge(const Rect& rect) const {
    constexpr float Share = 1.0f / 12;
    // An empty rectangle, as DrawTriangles passes, stands for an unknown extent and counts as
    // small.
    if (rect.Min == rect.Max)
        return false;
    const auto bounds = ScreenBounds(rect);
    // The limit is a twelfth of the screen: 80000 pixels at 1200x800.
    return !bounds || bounds->Size().x * bounds->Size().y > Share * _screenSize.x * _screenSize.y;
}

void Painter::DropIfCoveredBy(const Rect& rect) {
    const glm::mat4& matrix = _state.FromLocal;
    // The bounding box of a turned or tilted rectangle is larger than the rectangle, so it would
    // not prove that the screen is covered.
    const bool isTurned = matrix[0].y != 0 || matrix[1].x != 0 || matrix[0].w != 0 || matrix[1].w != 0;
    if (isTurned || _state.Batch != BatchState{.Scissor = glm::ivec4(0, 0, _screenSize)})
        return;
    constexpr float RoundingError = 0.01f;
    const auto bounds = ScreenBounds(rect);
    // Both extreme corners are tested a hundredth of a pixel inwards, so an edge at 0.005 still
    // counts as reaching the border.
    if (bounds && bounds->Contains(glm::vec2(RoundingError)) &&
        bounds->Contains(glm::vec2(_screenSize) - RoundingError))
        _batcher->DropCovered();
}

void Painter::AddSilhouette(const AtlasRegion& region, const Rect& rect, glm::vec4 shaded) {
    for (const auto& corners : region.Outline->Bands) {
        const int first = _batcher->NextIndex();
        // Each band's corners must come in order around it, as the four vertices become one quad.
        for (const glm::vec2& uv : corners)
            AddVertex({rect.Min + rect.Size() * uv, 0}, region.Map(uv), shaded);
        _batcher->AddQuad(first, first + 1, first + 2, first + 3);
    }
}

glm::vec4 Painter::Shade(Color color) const {
    const glm::vec4 tinted = glm::clamp(color.ToVector() * _state.Tint, 0.0f, 1.0f);
    // Lowering alpha but not colour makes a draw hide less of what lies behind: white at alpha 0.5
    // with Additive 1 becomes (0.5, 0.5, 0.5, 0), pure added light. It also keeps additive draws
    // from passing as opaque.
    return {glm::vec3(tinted) * tinted.a, tinted.a * (1 - _state.Additive)};
}

int Painter::AddVertex(glm::vec3 position, glm::vec2 uv, glm::vec4 shaded) {
    return _batcher->AddVertex({Project(position), uv, glm::u8vec4(shaded * 255.0f + 0.5f)});
}

void Painter::AddQuad(const Rect& rect, glm::vec2 uvFrom, glm::vec2 uvTo, glm::vec4 shaded) {
    const auto corners = CornersOf(rect);
    const auto uvs = CornersOf({uvFrom, uvTo});
    const int first = _batcher->NextIndex();
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        AddVertex({corners[corner], 0}, uvs[corner], shaded);
    _batcher->AddQuad(first, first + 1, first + 2, first + 3);
}

std::optional<Rect> Painter::ScreenBounds(const Rect& rect) const {
    constexpr float Far = std::numeric_limits<float>::max();
    // The bounds start inside out, so the first corner sets both ends.
    Rect bounds{glm::vec2(Far), glm::vec2(-Far)};
    for (const glm::vec2& corner : CornersOf(rect)) {
        const glm::vec3 projected = Project({corner, 0});
        // One such corner makes the whole box meaningless, so there is no result, and each caller
        // picks its cautious answer.
        if (projected.z < SmallestW)
            return std::nullopt;
        bounds.Min = glm::min(bounds.Min, glm::vec2(projected) / projected.z);
        bounds.Max = glm::max(bounds.Max, glm::vec2(projected) / projected.z);
    }
    return bounds;
}

} // namespace backline
