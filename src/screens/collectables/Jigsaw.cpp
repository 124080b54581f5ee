#include "platform/canvas/graphics/Image.h"
#include "platform/render/Painter.h"
#include "ui/bindings/ViewBinding.h"

#include <array>
#include <numbers>

namespace backline {
namespace {

// In units of a piece's side.
constexpr float KnobRadius = 0.125f;
constexpr float KnobReach = 0.095f;
constexpr int KnobSegments = 14;
constexpr int KnobPoints = KnobSegments + 1;

using Knob = std::array<glm::vec2, KnobPoints>;

/// The knob on every seam, worked out once: x runs along the seam, from 0 to 1, and y towards its bulge.
const Knob& KnobOutline() {
    static const Knob outline = [] {
        Knob points;
        const float neck = std::acos(KnobReach / KnobRadius);
        for (int i = 0; i < KnobPoints; ++i) {
            const float angle =
                std::lerp(neck, 2 * std::numbers::pi_v<float> - neck, static_cast<float>(i) / KnobSegments);
            points[i] = {0.5f - KnobRadius * std::sin(angle), KnobReach - KnobRadius * std::cos(angle)};
        }
        return points;
    }();
    return outline;
}

/// The knob as a fan of triangles around its first point.
constexpr auto KnobFan = [] {
    std::array<int, 3 * (KnobPoints - 2)> indices{};
    for (int i = 2; i < KnobPoints; ++i) {
        indices[3 * (i - 2) + 1] = i - 1;
        indices[3 * (i - 2) + 2] = i;
    }
    return indices;
}();

} // namespace

/// Cuts the picture beneath it into a square of jigsaw pieces, and covers those that are missing with its colour.
/// Pieces are found in reading order.
class Jigsaw : public Graphic {
    BACKLINE_TYPE(Graphic);

public:
    int Pieces = 1;
    int Found = 0;
    /// The picture, to give each found piece its knobs back.
    Handle<Image> Picture;
    backline::Color SeamColor;
    float SeamWidth = 4;

    void Draw(Painter& painter) override {
        const Rect box = Layout().ContentRect();
        const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(Pieces))));
        const glm::vec2 cell = box.Size() / static_cast<float>(side);
        const auto cornerOf = [&](int piece) {
            return glm::vec2(box.Min.x + cell.x * (piece % side), box.Max.y - cell.y * (piece / side));
        };
        const glm::vec2 right{cell.x, 0};
        const glm::vec2 down{0, -cell.y};

        for (int piece = std::max(Found, 0); piece < Pieces; ++piece)
            painter.DrawRect({cornerOf(piece) + down, cornerOf(piece) + right}, Color);

        for (int piece = 0; piece < Pieces; ++piece) {
            const glm::vec2 corner = cornerOf(piece);
            const bool isFound = piece < Found;
            if (piece % side < side - 1)
                DrawSeam(painter, corner + right, corner + right + down, right, isFound);
            if (piece / side < side - 1)
                DrawSeam(painter, corner + down, corner + right + down, down, isFound);
        }
    }

private:
    // Drawn anew every frame, so it keeps to arrays: a screen at rest allocates nothing.
    void DrawSeam(Painter& painter, glm::vec2 from, glm::vec2 to, glm::vec2 bulge, bool isFound) {
        std::array<glm::vec2, KnobPoints + 2> seam;
        seam.front() = from;
        seam.back() = to;
        std::ranges::transform(KnobOutline(), seam.begin() + 1,
                               [&](glm::vec2 point) { return from + point.x * (to - from) + point.y * bulge; });
        if (isFound)
            DrawKnob(painter, std::span(seam).subspan<1, KnobPoints>());
        painter.DrawPolyline(seam, SeamWidth, SeamColor, false);
    }

    void DrawKnob(Painter& painter, std::span<const glm::vec2, KnobPoints> outline) {
        if (!Picture || !Picture->Sprite())
            return;
        const Rect box = Layout().ContentRect();
        std::array<MeshVertex, KnobPoints> vertices;
        std::ranges::transform(outline, vertices.begin(), [&](glm::vec2 point) {
            return MeshVertex{glm::vec3(point, 0), (point - box.Min) / box.Size()};
        });
        painter.DrawTriangles(Picture->Sprite().get(), vertices, KnobFan);
    }
};
BACKLINE_MEMBERS(Jigsaw, Pieces, Found, Picture, SeamColor, SeamWidth);

/// `Path` is the number of pieces found, and `PiecesPath` the number that there are.
class JigsawBinding : public TargetedBinding<ViewBinding, Jigsaw> {
    BACKLINE_TYPE(ViewBinding);

public:
    std::string PiecesPath;

private:
    void Bind(BindingSet& set) override {
        set.OneWay<int>(WrappedPath(), [this](int found) { Target().Found = found; });
        set.OneWay<int>(Wrap(PiecesPath), [this](int pieces) { Target().Pieces = pieces; });
    }
};
BACKLINE_MEMBERS(JigsawBinding, PiecesPath);

} // namespace backline
