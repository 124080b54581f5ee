/*
 * Converts pictures between encoded files, Cairo memory and premultiplied RGBA, and derives
 * smaller or padded copies. Decode multiplies colour by alpha on the way in and EncodePng divides
 * it out again, since PNG stores straight alpha. In between, pixels can be averaged without
 * weighting them by alpha. Operations on an existing bitmap build a new one or a string and leave
 * the source as it was.
 */
#include "platform/render/Bitmap.h"

#include "platform/base/Exception.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace backline {
namespace {

constexpr int Channels = 4;

} // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    glm::ivec2 size;
    // Four channels are requested whatever the file holds, so source[3] below exists even for a
    // JPEG, which then reads as opaque.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, Channels),
        stbi_image_free);
    if (!decoded)
        Throw(ExceptionType::Format, "The picture cannot be read: {}", stbi_failure_reason());

    Bitmap bitmap(size);
    const stbi_uc* source = decoded.get();
    for (Pixel& pixel : bitmap._pixels) {
        const unsigned alpha = source[3];
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain truncation would give 100.
        pixel.r = (source[0] * alpha + 127) / 255;
        pixel.g = (source[1] * alpha + 127) / 255;
        pixel.b = (source[2] * alpha + 127) / 255;
        pixel.a = alpha;
        source += Channels;
    }
    return bitmap;
}

Bitmap Bitmap::FromArgb(const unsigned char* data, glm::ivec2 size, int stride) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint32_t argb = 0;
            // The stride counts bytes and may exceed the row's pixels. Reading a whole native
            // integer lets the shifts below find the channels on either byte order.
            std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + x * Channels, sizeof argb);
            bitmap.At(x, y) = Pixel(argb >> 16, argb >> 8, argb, argb >> 24);
        }
    }
    return bitmap;
}

Bitmap::Pixel Bitmap::Premultiply(glm::vec4 color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    // Adding 0.5 turns truncation into rounding: (1, 0.5, 0, 0.5) becomes (128, 64, 0, 128).
    return Pixel(glm::vec4(glm::vec3(color) * color.a, color.a) * 255.0f + 0.5f);
}

std::string Bitmap::EncodePng() const {
    std::vector<Pixel> straight = _pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and 255 changes nothing. The limit of 255 matters when a
        // colour exceeds its alpha.
        if (pixel.a != 0 && pixel.a != 255)
            pixel = Pixel(glm::min((glm::ivec3(pixel) * 255 + pixel.a / 2) / int{pixel.a}, 255), pixel.a);
    }
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, _size.x, _size.y, Channels, straight.data(), _size.x * Channels))
        Throw(ExceptionType::Format, "A picture of {}x{} cannot be encoded", _size.x, _size.y);
    return png;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_size + 1) / 2);
    for (int y = 0; y < half._size.y; ++y) {
        const Pixel* upper = &At(0, y * 2);
        // With an odd height the last row is averaged with itself, and likewise the last column
        // below: a width of 5 gives 3.
        const Pixel* lower = &At(0, std::min(y * 2 + 1, _size.y - 1));
        for (int x = 0; x < half._size.x; ++x) {
            const int left = x * 2;
            const int right = std::min(left + 1, _size.x - 1);
            const glm::ivec4 sum =
                glm::ivec4(upper[left]) + glm::ivec4(upper[right]) + glm::ivec4(lower[left]) + glm::ivec4(lower[right]);
            half.At(x, y) = Pixel((sum + 2) / 4);
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(_size + 2);
    for (int y = 0; y < padded._size.y; ++y) {
        // Rows 0 and 1 of the result both come from source row 0, and the last two from the last
        // source row. The picture needs at least one pixel each way.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, _size.y - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, _size.x, &padded.At(1, y));
        padded.At(_size.x + 1, y) = row[_size.x - 1];
    }
    return padded;
}

} // namespace backline
