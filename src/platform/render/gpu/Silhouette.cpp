/*
 * Scans a picture's alpha in bands of 32 rows and puts a trapezoid around the ink of each band
 * that has some. The walk down keeps the extents of the band above, the current one and the one
 * below. An opaque picture, or one without pixels, returns early and leaves no bands.
 */
#include "platform/render/gpu/Silhouette.h"

#include "platform/render/Bitmap.h"

namespace backline {
namespace {

constexpr int BandHeight = 32;
/// Filtering spreads ink this far.
constexpr int Margin = 1;

// The default is empty, and `With` then yields the other extent unchanged.
struct Extent {
    int Left = std::numeric_limits<int>::max();
    int Right = 0;

    bool IsEmpty() const { return Left >= Right; }
    Extent With(Extent other) const { return {std::min(Left, other.Left), std::max(Right, other.Right)}; }
};

Extent InkOfRows(const Bitmap& pixels, int fromRow, int toRow) {
    Extent ink;
    const glm::ivec2 size = pixels.Size();
    for (int y = std::max(fromRow, 0); y < std::min(toRow, size.y); ++y) {
        const Bitmap::Pixel* row = &pixels.At(0, y);
        int left = 0;
        int right = size.x;
        while (left < right && row[left].a == 0)
            ++left;
        while (left < right && row[right - 1].a == 0)
            --right;
        if (left < right)
            ink = ink.With({std::max(left - Margin, 0), std::min(right + Margin, size.x)});
    }
    return ink;
}

} // namespace

Silhouette::Silhouette(const Bitmap& pixels) {
    const glm::ivec2 size = pixels.Size();
    IsOpaque = std::all_of(pixels.Data(), pixels.Data() + size.x * size.y,
                           [](const Bitmap::Pixel& pixel) { return pixel.a == 255; });
    if (IsOpaque)
        return;

    const auto inkOfBand = [&](int top) { return InkOfRows(pixels, top - Margin, top + BandHeight + Margin); };
    // Rows count downwards, but fractions upwards. With 40 rows, the second band's bottom, 64, is
    // clamped to 40 and becomes 0.
    const auto point = [&](int x, int y) { return glm::vec2(x, size.y - std::min(y, size.y)) / glm::vec2(size); };
    Extent above;
    Extent here = inkOfBand(0);
    for (int top = 0; top < size.y; top += BandHeight) {
        const int bottom = top + BandHeight;
        const Extent below = inkOfBand(bottom);
        // The next band makes its upper edge from the same two extents as this one's lower edge,
        // so their corners are equal.
        const Extent upper = here.With(above);
        const Extent lower = here.With(below);
        if (!here.IsEmpty())
            Bands.push_back({point(upper.Left, top), point(upper.Right, top), point(lower.Right, bottom),
                             point(lower.Left, bottom)});
        above = std::exchange(here, below);
    }
}

} // namespace backline
