#include "platform/render/Sprite.h"

#include "platform/base/Exception.h"
#include "platform/render/gpu/Atlas.h"
#include "platform/render/text/Icons.h"
#include "platform/scene/Resources.h"

#include <cstring>

namespace backline {
namespace {

constexpr std::string_view Magic = "BLSPRITE";

/// Follows the magic; the picture follows this.
struct PackedShape {
    std::array<float, 8> Numbers{};
    std::uint32_t Repeats = 0;
};

/// How often to halve a picture so that bilinear filtering still reaches all its pixels.
int HalvingsFor(glm::vec2 pixelsPerScreenPixel) {
    constexpr float Tolerance = 1.1f;
    constexpr float MostHalvings = 6;
    const float ratio = std::sqrt(pixelsPerScreenPixel.x * pixelsPerScreenPixel.y) * Tolerance;
    return ratio >= 2 ? static_cast<int>(std::min(std::log2(ratio), MostHalvings)) : 0;
}

} // namespace

BACKLINE_MEMBERS(Sprite);

std::shared_ptr<Asset> Sprite::Decode(AssetFile file) {
    try {
        return Unpack(std::move(file.Bytes));
    } catch (const Exception& fault) {
        Throw(ExceptionType::Content, "{}: {}", file.Path, fault.what());
    }
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view path) {
    constexpr std::string_view IconPrefix = "icon:";
    return path.starts_with(IconPrefix) ? FindIcon(path.substr(IconPrefix.size())) : Resources::TryLoad<Sprite>(path);
}

void FieldReader<std::shared_ptr<Sprite>>::Read(const FieldContext& context, const Markup& markup,
                                                std::shared_ptr<Sprite>& sprite) {
    sprite = context.Source ? context.Source->TryLoad<Sprite>(markup.Text) : nullptr;
    if (!sprite)
        sprite = Sprite::Find(markup.Text);
    if (!sprite)
        detail::FailAsset(markup, typeid(Sprite));
}

Sprite::Sprite(SpriteShape shape, glm::ivec2 pixelSize, std::function<Bitmap()> makePixels)
    : _shape(shape), _pixelSize(pixelSize), _makePixels(std::move(makePixels)), _id(Atlas::NewOwner()) {}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap pixels) {
    const glm::ivec2 size = pixels.Size();
    return std::make_shared<Sprite>(SpriteShape{.Size = size}, size, [pixels = std::move(pixels)] { return pixels; });
}

std::shared_ptr<Sprite> Sprite::Unpack(std::string bytes) {
    std::optional<SpriteShape> shape;
    if (bytes.starts_with(Magic) && bytes.size() > Magic.size() + sizeof(PackedShape)) {
        PackedShape packed;
        std::memcpy(&packed, bytes.data() + Magic.size(), sizeof packed);
        const auto [width, height, pivotX, pivotY, left, bottom, right, top] = packed.Numbers;
        shape = {{width, height}, {pivotX, pivotY}, {left, bottom, right, top}, packed.Repeats != 0};
        bytes.erase(0, Magic.size() + sizeof packed);
    }
    const glm::ivec2 size = Bitmap::Measure(bytes);
    return std::make_shared<Sprite>(shape.value_or(SpriteShape{.Size = size}), size,
                                    [bytes = std::move(bytes)] { return Bitmap::Decode(bytes); });
}

std::string Sprite::Pack(const SpriteShape& shape, std::string_view picture) {
    const auto& [size, pivot, border, repeats] = shape;
    const PackedShape packed{{size.x, size.y, pivot.x, pivot.y, border.x, border.y, border.z, border.w}, repeats};
    return std::string(Magic).append(reinterpret_cast<const char*>(&packed), sizeof packed).append(picture);
}

const AtlasRegion& Sprite::Place(Atlas& atlas, glm::vec2 screenSize) const {
    const int halvings = HalvingsFor(glm::vec2(_pixelSize) / glm::max(screenSize, 1.0f));
    const Atlas::Key key{_id, static_cast<std::uint64_t>(halvings)};
    if (const AtlasRegion* region = atlas.Find(key))
        return *region;

    // A damaged picture is reported once, and is blank from then on.
    Bitmap pixels(glm::ivec2(1));
    RunIsolated([&] { pixels = Reduced(halvings); });
    return atlas.Add(key, pixels, _shape.Repeats);
}

Bitmap Sprite::Reduced(int halvings) const {
    if (halvings == 0)
        return _makePixels();
    Bitmap pixels = _half ? *_half : _makePixels().Halved();
    if (halvings > 1 && !_half)
        _half = pixels;
    for (int step = 1; step < halvings; ++step)
        pixels = pixels.Halved();
    return pixels;
}

} // namespace backline
