/*
 * Stores a picture and its successive halvings as separately compressed blocks behind a header of
 * offsets. Pack writes this layout, the constructor checks the header without decompressing
 * anything, and Unpack expands just the block asked for. The header is copied as raw memory, so
 * writer and reader must agree on its layout and byte order.
 */
#include "platform/render/PackedPixels.h"

#include "platform/base/Exception.h"

#include <zstd.h>

#include <cstring>

namespace backline {
namespace {

constexpr int CompressionLevel = 9;
constexpr int LargestSide = 8192;

std::size_t BytesOf(const Bitmap& pixels) {
    return sizeof(Bitmap::Pixel) * pixels.Size().x * pixels.Size().y;
}

std::string Compress(const Bitmap& pixels) {
    // The bound is the worst case for this input, so the buffer cannot be too small; it is cut to
    // the real size afterwards.
    std::string bytes(ZSTD_compressBound(BytesOf(pixels)), '\0');
    const auto size = ZSTD_compress(bytes.data(), bytes.size(), pixels.Data(), BytesOf(pixels), CompressionLevel);
    if (ZSTD_isError(size))
        Throw(ExceptionType::Format, "A picture cannot be packed: {}", ZSTD_getErrorName(size));
    bytes.resize(size);
    return bytes;
}

[[noreturn]] void ThrowDamaged() {
    Throw(ExceptionType::Format, "The picture is damaged");
}

} // namespace

std::string PackedPixels::Pack(Bitmap pixels) {
    Header header{.Size = pixels.Size(), .Offsets = {sizeof(Header)}};
    // Zeros hold the header's place until the offsets are known, after the last block.
    std::string bytes(sizeof header, '\0');
    for (int halvings = 0; halvings <= MostHalvings; ++halvings) {
        bytes += Compress(pixels);
        header.Offsets[halvings + 1] = bytes.size();
        pixels = pixels.Halved();
    }
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

PackedPixels::PackedPixels(std::string bytes) : _bytes(std::move(bytes)) {
    if (_bytes.size() < sizeof _header)
        ThrowDamaged();
    std::memcpy(static_cast<void*>(&_header), _bytes.data(), sizeof _header);
    const auto& [size, offsets] = _header;
    // Sorted offsets that end at the last byte keep each block's length from going negative and
    // its end inside the data.
    if (size != glm::clamp(size, 1, LargestSide) || !std::ranges::is_sorted(offsets) || offsets.back() != _bytes.size())
        ThrowDamaged();
}

Bitmap PackedPixels::Unpack(int halvings) const {
    // Gives the same size as repeated halving with rounding up: 5 becomes 3 after one step and 2
    // after two.
    Bitmap pixels(((_header.Size - 1) >> halvings) + 1);
    const auto begin = _header.Offsets.at(halvings);
    const auto end = _header.Offsets.at(halvings + 1);
    // An error code from zstd never equals the expected size, so one comparison catches both
    // errors and blocks of the wrong length.
    if (ZSTD_decompress(pixels.Data(), BytesOf(pixels), _bytes.data() + begin, end - begin) != BytesOf(pixels))
        ThrowDamaged();
    return pixels;
}

} // namespace backline
