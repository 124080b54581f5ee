/*
 * Makes the sprite of the Earth from a day and a night photograph. Each photograph is reduced to
 * fields of one number per pixel, such as land, dryness or lights, and these are blurred to remove
 * grain. PaintEarth then uses them as masks to lay flat colors over each other, pixel by pixel.
 * The result is cached under the photographs' bytes and the code's digests.
 */
#include "packer/Pack.h"
#include "platform/base/Files.h"
#include "platform/render/Sprite.h"

namespace backline {
namespace {

/// Where the package xplanet-images keeps its photographs.
const std::filesystem::path Photographs = "/usr/share/xplanet/images";

glm::vec3 Rgb(unsigned hex) {
    return glm::vec3(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f;
}

/// One value for each pixel of the map.
class Field {
public:
    template <class Measure>
    Field(const Bitmap& source, Measure measure) : _size(source.Size()) {
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x)
                _values.push_back(measure(glm::vec3(source.At(x, y)) / 255.0f));
        }
    }

    // The map's left and right edges meet, so x wraps: -1 reads the last column. At the top and
    // bottom y stays on the edge row. One width is added before the remainder, so x may not be
    // below minus the width.
    float At(glm::ivec2 pixel) const {
        return _values[std::clamp(pixel.y, 0, _size.y - 1) * _size.x + (pixel.x + _size.x) % _size.x];
    }

    // A row pass and then a column pass average the same square as a single pass would, with far
    // fewer reads: at radius 5, 22 per pixel instead of 121.
    Field Blurred(int radius) const { return Averaged({1, 0}, radius).Averaged({0, 1}, radius); }

private:
    // Reads from this field and writes to a copy, as averages already stored would otherwise leak
    // into their neighbors.
    Field Averaged(glm::ivec2 direction, int radius) const {
        Field result = *this;
        for (int index = 0; index < _size.x * _size.y; ++index) {
            float sum = 0;
            for (int step = -radius; step <= radius; ++step)
                sum += At(glm::ivec2(index % _size.x, index / _size.x) + direction * step);
            result._values[index] = sum / (2 * radius + 1);
        }
        return result;
    }

    glm::ivec2 _size;
    std::vector<float> _values;
};

/// Repaints the photographs as a poster: a few flat inks, a glow along the coasts, and the lights of the cities.
Bitmap PaintEarth(const Bitmap& day, const Bitmap& night) {
    // Sea is dark and clearly more blue than red. The limit on red keeps bright, bluish ice as
    // land: (0.8, 0.85, 0.9) gives 1.
    const auto isLand = [](glm::vec3 color) { return color.b > color.r + 0.06f && color.r < 0.3f ? 0.0f : 1.0f; };
    const Field land = Field(day, isLand).Blurred(1);
    // Two blurs of radius 5 carry the land's value about ten pixels out to sea, which makes the
    // glow along the coasts.
    const Field shallows = land.Blurred(5).Blurred(5);
    const Field dryness = Field(day, [](glm::vec3 color) { return color.r; }).Blurred(2).Blurred(2);
    const Field ice = Field(day, [](glm::vec3 color) { return std::min(color.r, color.b); }).Blurred(2);
    // Read at the day picture's coordinates, so both photographs must have the same size for the
    // lights to fall on their cities.
    const Field lights(night, [](glm::vec3 color) { return color.r; });

    Bitmap earth(day.Size());
    for (int y = 0; y < earth.Size().y; ++y) {
        for (int x = 0; x < earth.Size().x; ++x) {
            // Goes from 0 at `from` to 1 at `to`. A narrow range gives a flat ink with a soft
            // edge: dryness 0.30 between 0.29 and 0.31 is 0.5.
            const auto above = [&](const Field& field, float from, float to) {
                return glm::smoothstep(from, to, field.At({x, y}));
            };
            const glm::vec3 sea = glm::mix(Rgb(0x261C74), Rgb(0x3F58D6), above(shallows, 0, 0.7f));
            glm::vec3 ground = glm::mix(Rgb(0x7A4FDB), Rgb(0x9D62EA), above(dryness, 0.29f, 0.31f));
            ground = glm::mix(ground, Rgb(0xD873D8), above(dryness, 0.68f, 0.71f));
            // Only the top and bottom quarters can turn to ice, or bright deserts would too. At a
            // height of 1000, these are the rows below 250 and above 750.
            const bool isPolar = std::abs(y - earth.Size().y / 2) > earth.Size().y / 4;
            ground = glm::mix(ground, Rgb(0xD9CFFF), isPolar ? above(ice, 0.5f, 0.7f) : 0);
            ground = glm::mix(ground, Rgb(0xFFD978), above(lights, 0.3f, 0.8f));
            // The sea is mixed in last, so it also covers city lights that spill over the coast.
            earth.At(x, y) = Bitmap::Premultiply({glm::mix(sea, ground, above(land, 0.15f, 0.85f)), 1});
        }
    }
    return earth;
}

void PackEarth(Pack& pack) {
    const std::string day = ReadFile(Photographs / "earth.jpg");
    const std::string night = ReadFile(Photographs / "night.jpg");
    pack.Produce(
        "resources/Art/Earth.sprite",
        pack.CodeKey("src/packer/art/Earth.cpp") + pack.CodeKey("src/platform/render/Sprite.cpp") + day + night, [&] {
            // Decoding happens in here, so a cached result costs only the reading of the files.
            const Bitmap earth = PaintEarth(Bitmap::Decode(day), Bitmap::Decode(night));
            return Sprite::Pack({.Size = earth.Size()}, earth);
        });
}

const PackStep step(PackStage::Convert, PackEarth);

} // namespace
} // namespace backline
