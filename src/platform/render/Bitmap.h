#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backline {

/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
class Bitmap {
public:
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0));

    /// Reads a PNG or a JPEG. Throws Format.
    static Bitmap Decode(std::string_view bytes);
    /// Copies the memory of a Cairo ARGB32 surface.
    static Bitmap FromArgb(const unsigned char* data, glm::ivec2 size, int stride);
    /// From straight RGBA in 0..1.
    static Pixel Premultiply(glm::vec4 color);

    glm::ivec2 Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    std::string EncodePng() const;
    /// Half the size, rounded up.
    Bitmap Halved() const;
    /// With the outermost pixels repeated once on every side, so that filtering never reaches a neighbour in an atlas.
    Bitmap Padded() const;

private:
    glm::ivec2 _size{0};
    std::vector<Pixel> _pixels;
};

} // namespace backline
