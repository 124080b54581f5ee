#include "platform/canvas/graphics/Image.h"
#include "platform/render/Painter.h"
#include "ui/bindings/ViewBinding.h"

#include <numbers>

namespace backline {
namespace {

// In units of a piece's side.
constexpr float KnobRadius = 0.125f;
constexpr float KnobReach = 0.095f;
constexpr int KnobSegments = 14;

/// Adds the edge from one corner to the next, without its last point. Its knob swells towards `bulge`.
void AddEdge(std::vector<glm::vec2>& outline, glm::vec2 from, glm::vec2 to, glm::vec2 bulge) {
    outline.push_back(from);
    const glm::vec2 centre = (from + to) / 2.0f + bulge * KnobReach;
    const float neck = std::acos(KnobReach / KnobRadius);
    for (int i = 0; i <= KnobSegments; ++i) {
        const float angle = std::lerp(neck, 2 * std::numbers::pi_v<float> - neck, static_cast<float>(i) / KnobSegments);
        outline.push_back(centre - KnobRadius * (std::cos(angle) * bulge + std::sin(angle) * (to - from)));
    }
}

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
    void DrawSeam(Painter& painter, glm::vec2 from, glm::vec2 to, glm::vec2 bulge, bool isFound) {
        std::vector<glm::vec2> seam;
        AddEdge(seam, from, to, bulge);
        if (isFound)
            DrawKnob(painter, std::span(seam).subspan(1));
        seam.push_back(to);
        painter.DrawPolyline(seam, SeamWidth, SeamColor, false);
    }

    void DrawKnob(Painter& painter, std::span<const glm::vec2> outline) {
        if (!Picture || !Picture->Sprite())
            return;
        const Rect box = Layout().ContentRect();
        std::vector<MeshVertex> vertices;
        std::vector<int> indices;
        for (const glm::vec2& point : outline)
            vertices.push_back({glm::vec3(point, 0), (point - box.Min) / box.Size()});
        for (int i = 2; i < std::ssize(outline); ++i)
            indices.insert(indices.end(), {0, i - 1, i});
        painter.DrawTriangles(Picture->Sprite().get(), vertices, indices);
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
