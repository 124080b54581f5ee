#pragma once

#include "platform/render/Bitmap.h"

#include <array>

namespace backline {

/// A picture and its ever smaller copies, each compressed just as the GPU takes it. Any one of them unpacks about ten
/// times as fast as a PNG would, which lets a screen fetch its pictures in the frame that first shows them, and a
/// large copy on another thread while a smaller one stands in.
class PackedPixels {
public:
    static constexpr int MostHalvings = 6;

    static std::string Pack(Bitmap pixels);
    /// Takes what `Pack` wrote. Throws Format.
    explicit PackedPixels(std::string bytes);

    glm::ivec2 Size() const { return _header.Size; }
    /// Throws Format.
    Bitmap Unpack(int halvings) const;

private:
    struct Header {
        glm::ivec2 Size{0};
        /// Where each copy begins in the bytes, and where the last one ends.
        std::array<std::uint32_t, MostHalvings + 2> Offsets{};
    };

    Header _header;
    std::string _bytes;
};

} // namespace backline
