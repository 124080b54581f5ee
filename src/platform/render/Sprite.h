#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Rect.h"
#include "platform/scene/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backline {

class Atlas;
struct AtlasRegion;

/// Words in a picture, where they are painted: in units, from the bottom left.
struct PaintedWords {
    std::string Text;
    Rect Box;

    bool operator==(const PaintedWords&) const = default;
};

/// How a picture is laid out, in the units in which it was drawn: one unit is one canvas unit.
struct SpriteShape {
    glm::vec2 Size{0};
    /// As a fraction of the size, from the bottom left.
    glm::vec2 Pivot{0.5f};
    /// The nine-slice margins: left, bottom, right, top.
    glm::vec4 Border{0};
    /// Texture coordinates beyond 0..1 wrap around.
    bool Repeats = false;
    /// Words painted into the picture, such as a building's sign. Whatever is laid over the picture must leave them
    /// readable, as it must a label.
    std::vector<PaintedWords> Words;
};

/// A picture that can be drawn. Its pixels are made only when it is, and only as large as it appears.
class Sprite : public Asset {
    BACKLINE_TYPE(Asset);

public:
    static constexpr std::string_view Extension = ".sprite";
    static std::shared_ptr<Asset> Decode(AssetFile file);

    /// `makePixels` gives the picture with its sides halved that often.
    Sprite(SpriteShape shape, glm::ivec2 pixelSize, std::function<Bitmap(int halvings)> makePixels);

    /// A resource, or "icon:" and the name of a Material Design icon. Null when there is none.
    static std::shared_ptr<Sprite> Find(std::string_view path);
    /// One unit to a pixel.
    static std::shared_ptr<Sprite> FromBitmap(Bitmap pixels);
    /// Reads what `Pack` wrote. Throws Format.
    static std::shared_ptr<Sprite> Unpack(std::string bytes);
    /// `pixels` may be of any resolution.
    static std::string Pack(const SpriteShape& shape, Bitmap pixels);

    const SpriteShape& Shape() const { return _shape; }
    glm::vec2 Size() const { return _shape.Size; }
    glm::ivec2 PixelSize() const { return _pixelSize; }

    /// The copy that suits showing the whole picture `screenSize` pixels large. A large copy of a packed picture is
    /// unpacked on another thread, and a smaller one stands in for it until then.
    const AtlasRegion& Place(Atlas& atlas, glm::vec2 screenSize) const;

private:
    const AtlasRegion& PlaceCopy(Atlas& atlas, int halvings) const;

    SpriteShape _shape;
    glm::ivec2 _pixelSize;
    /// Shared with the threads that make copies.
    std::shared_ptr<const std::function<Bitmap(int halvings)>> _makePixels;
    std::uint64_t _id;
    /// Whether `_makePixels` may run on another thread.
    bool _isPacked = false;
};

template <>
struct FieldReader<std::shared_ptr<Sprite>> {
    static void Read(const FieldContext& context, const Markup& markup, std::shared_ptr<Sprite>& sprite);
};

} // namespace backline
