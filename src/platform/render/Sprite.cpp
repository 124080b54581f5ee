/*
 * Makes sprites from packed files or bitmaps, and puts copies of them into an atlas at about the
 * size they appear. A sprite keeps its layout apart from the function that makes its pixels.
 * `Place` works out how often to halve the picture, and `PlaceCopy` finds or adds that copy under
 * the sprite's id and the number of halvings. `Pack` and `Unpack` copy the packed structs as they
 * lie in memory, so a change to either struct changes the file format.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Exception.h"
#include "platform/render/PackedPixels.h"
#include "platform/render/gpu/Atlas.h"
#include "platform/render/text/Icons.h"
#include "platform/scene/Resources.h"

#include <cstring>

namespace backline {
namespace {

constexpr std::string_view Magic = "BLSPRIT2";

/// Follows the magic. Then come as many `PackedWords`, each followed by its text, and then the picture.
struct PackedShape {
    // Width, height, pivot x and y, then the left, bottom, right and top borders. `Pack` and
    // `Unpack` both rely on this order.
    std::array<float, 8> Numbers{};
    std::uint32_t Repeats = 0;
    std::uint32_t WordCount = 0;
};

struct PackedWords {
    std::array<float, 4> Box{};
    std::uint32_t Length = 0;
};

/// A copy of more pixels than this takes longer to make than a frame can spare.
constexpr int QuickPixels = 256 * 256;

/// How often to halve a picture so that bilinear filtering still reaches all its pixels.
int HalvingsFor(glm::vec2 pixelsPerScreenPixel) {
    constexpr float Tolerance = 1.1f;
    // The mean of both axes, raised a little so as to halve early. A square of 1000 pixels shown
    // at 240 gives 4.17 * 1.1 = 4.58, whose log2 is 2.2, so it is halved twice. Shown at 600 it
    // gives 1.83 and stays whole.
    const float ratio = std::sqrt(pixelsPerScreenPixel.x * pixelsPerScreenPixel.y) * Tolerance;
    return ratio >= 2 ? static_cast<int>(std::min<float>(std::log2(ratio), PackedPixels::MostHalvings)) : 0;
}

} // namespace

BACKLINE_MEMBERS(Sprite);

std::shared_ptr<Asset> Sprite::Decode(AssetFile file) {
    try {
        return Unpack(std::move(file.Bytes));
    } catch (const Exception& fault) {
        // `Unpack` sees only bytes, so the path is added here, where it is known.
        Throw(ExceptionType::Content, "{}: {}", file.Path, fault.what());
    }
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view path) {
    constexpr std::string_view IconPrefix = "icon:";
    return path.starts_with(IconPrefix) ? FindIcon(path.substr(IconPrefix.size())) : Resources::TryLoad<Sprite>(path);
}

void FieldReader<std::shared_ptr<Sprite>>::Read(const FieldContext& context, const Markup& markup,
                                                std::shared_ptr<Sprite>& sprite) {
    // The markup's own source goes first, so a picture there hides a resource of the same name.
    sprite = context.Source ? context.Source->TryLoad<Sprite>(markup.Text) : nullptr;
    if (!sprite)
        sprite = Sprite::Find(markup.Text);
    if (!sprite)
        detail::FailAsset(markup, typeid(Sprite));
}

Sprite::Sprite(SpriteShape shape, glm::ivec2 pixelSize, std::function<Bitmap(int)> makePixels)
    : _shape(std::move(shape)), _pixelSize(pixelSize),
      _makePixels(std::make_shared<const std::function<Bitmap(int)>>(std::move(makePixels))), _id(Atlas::NewOwner()) {}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap pixels) {
    const glm::ivec2 size = pixels.Size();
    return std::make_shared<Sprite>(SpriteShape{.Size = size}, size, [pixels = std::move(pixels)](int halvings) {
        // Works on a copy, since the function runs again for other sizes and needs the full
        // picture each time.
        Bitmap reduced = pixels;
        for (int step = 0; step < halvings; ++step)
            reduced = reduced.Halved();
        return reduced;
    });
}

std::shared_ptr<Sprite> Sprite::Unpack(std::string bytes) {
    std::string_view rest = bytes;
    const auto take = [&]<class T>(T& value) {
        if (rest.size() < sizeof value)
            Throw(ExceptionType::Format, "This is no sprite");
        // Copied byte by byte, as a value may lie at an address that its type is not aligned for.
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
    };
    if (!rest.starts_with(Magic))
        Throw(ExceptionType::Format, "This is no sprite");
    rest.remove_prefix(Magic.size());
    PackedShape packed;
    take(packed);
    const auto [width, height, pivotX, pivotY, left, bottom, right, top] = packed.Numbers;
    SpriteShape shape{{width, height}, {pivotX, pivotY}, {left, bottom, right, top}, packed.Repeats != 0, {}};
    for (std::uint32_t count = 0; count < packed.WordCount; ++count) {
        PackedWords place;
        take(place);
        // The length comes from the file, so it is checked before that much text is cut out and
        // skipped.
        if (rest.size() < place.Length)
            Throw(ExceptionType::Format, "This is no sprite");
        shape.Words.push_back(
            {std::string(rest.substr(0, place.Length)), {{place.Box[0], place.Box[1]}, {place.Box[2], place.Box[3]}}});
        rest.remove_prefix(place.Length);
    }

    // Cuts off what has been read; without words that is 8 bytes of magic and 40 of `PackedShape`.
    // `rest` looks into `bytes`, so it must not be used after this.
    PackedPixels pixels(std::move(bytes.erase(0, bytes.size() - rest.size())));
    // Read now, because `pixels` is moved into the sprite's function next.
    const glm::ivec2 size = pixels.Size();
    auto sprite =
        std::make_shared<Sprite>(std::move(shape), size, std::bind_front(&PackedPixels::Unpack, std::move(pixels)));
    sprite->_isPacked = true;
    return sprite;
}

std::string Sprite::Pack(const SpriteShape& shape, Bitmap pixels) {
    const auto& [size, pivot, border, repeats, words] = shape;
    const PackedShape packed{{size.x, size.y, pivot.x, pivot.y, border.x, border.y, border.z, border.w},
                             repeats,
                             static_cast<std::uint32_t>(words.size())};
    std::string bytes = std::string(Magic).append(reinterpret_cast<const char*>(&packed), sizeof packed);
    for (const auto& [text, box] : words) {
        const PackedWords place{{box.Min.x, box.Min.y, box.Max.x, box.Max.y}, static_cast<std::uint32_t>(text.size())};
        bytes.append(reinterpret_cast<const char*>(&place), sizeof place).append(text);
    }
    return bytes + PackedPixels::Pack(std::move(pixels));
}

const AtlasRegion& Sprite::Place(Atlas& atlas, glm::vec2 screenSize) const {
    // At least one pixel a side, so that a picture shrunk to nothing does not divide by zero.
    return PlaceCopy(atlas, HalvingsFor(glm::vec2(_pixelSize) / glm::max(screenSize, 1.0f)));
}

const AtlasRegion& Sprite::PlaceCopy(Atlas& atlas, int halvings) const {
    const Atlas::Key key{_id, static_cast<std::uint64_t>(halvings)};
    if (const AtlasRegion* region = atlas.Find(key))
        return *region;

    const auto areaOf = [&](int copy) {
        // Halves rounding up, and so never reaches 0: a side of 5 becomes 3, 2 and then 1.
        const glm::ivec2 size = ((_pixelSize - 1) >> copy) + 1;
        return size.x * size.y;
    };
    int quickHalvings = halvings;
    // Looks for the largest copy that can be made at once. A packed picture of 1024 by 1024,
    // wanted whole, goes through 512 to 256 a side, which is just within `QuickPixels`, unless
    // `MostHalvings` stops it sooner. Other pictures skip this and are made here at any size.
    while (_isPacked && quickHalvings < PackedPixels::MostHalvings && areaOf(quickHalvings) > QuickPixels)
        ++quickHalvings;

    // A damaged picture is reported once, and is blank from then on.
    Bitmap pixels(glm::ivec2(1));
    if (quickHalvings == halvings) {
        RunIsolated([&] { pixels = (*_makePixels)(halvings); });
    } else {
        // The task holds its own share of the function, so it can finish even if the sprite is
        // gone by then.
        auto fetched = atlas.Fetch(key, [make = _makePixels, halvings] { return (*make)(halvings); });
        // The smaller copy is quick by the loop above, so this goes only one call deep. It has a
        // key of its own, so the next call for the large copy asks for the fetch again.
        if (!fetched)
            return PlaceCopy(atlas, quickHalvings);
        RunIsolated([&] { pixels = fetched->get(); });
    }
    return atlas.Add(key, pixels, _shape.Repeats);
}

} // namespace backline
