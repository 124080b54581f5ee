/*
 * Scrambles texts by XOR with a repeating key and restores them. Encrypt optionally compresses,
 * then applies the key, then writes Base64; Decrypt undoes these steps in reverse, so both sides
 * must agree on whether the text was compressed. The key comes from the settings as Base64 text,
 * and its decoded bytes are shared through RunGlobal. Malformed Base64 or GZip input throws
 * Format.
 */
#include "core/settings/Vivizevavo.h"

#include "core/settings/BuildSettings.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace backline {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own format.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // NUL that EVP_EncodeBlock appends falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    // Everything from the first '=' counts as padding and must be a prefix of "==", so a '='
    // followed by other characters is refused. The min covers a text without any '='.
    const auto padding = text.substr(std::min(text.find('='), text.size()));
    const bool wellPadded = text.size() % 4 == 0 && std::string_view("==").starts_with(padding);
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!wellPadded ||
        EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes))
        Throw(ExceptionType::Format, "The input is not a valid Base64 text");
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 2 are
    // dropped here to leave 1.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

// XOR is its own inverse, so the same call scrambles and restores. Key() throws for an empty key,
// which keeps the modulo from dividing by zero.
std::string ApplyKey(std::string bytes) {
    const auto& key = Vivizevavo::Key();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = Vivizevavo::Xor(bytes[i], key[i % key.size()]);
    return bytes;
}

/// Runs all of `input` through an opened stream, and closes it.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush,
                 int (*close)(z_stream*)) {
    // Runs `close` on the return and on the throw alike.
    const std::unique_ptr<z_stream, decltype(close)> opened(&stream, close);
    stream.next_in = Bytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::string chunk(4096, '\0');
    // Each round yields at most 4096 bytes, so 10000 bytes of output take three. For input that is
    // cut short, inflate ends up unable to progress and returns an error status, which becomes the
    // Format exception.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = WritableBytes(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END)
            Throw(ExceptionType::Format, "The input is not a whole GZip stream");
        output.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    return output;
}

} // namespace

const std::string& VivizevavoTangle::Data() {
    // The decoding runs when this record is constructed, so a settings key that is not Base64
    // throws Format from there.
    struct Key {
        std::string Value = FromBase64(ScramblerSettings::Get().Key);
    };
    const std::string& key = RunGlobal<Key>().Value;
    if (key.empty())
        Throw(ExceptionType::InvalidOperation, "The scrambling key is empty");
    return key;
}

const std::string& Vivizevavo::Key() {
    return VivizevavoTangle::Data();
}

std::string Vivizevavo::Encrypt(std::string_view value, bool compress) {
    return ToBase64(ApplyKey(compress ? Compress(value) : std::string(value)));
}

std::string Vivizevavo::Decrypt(std::string_view value, bool decompress) {
    auto bytes = ApplyKey(FromBase64(value));
    return decompress ? Decompress(bytes) : std::move(bytes);
}

std::string Vivizevavo::Compress(std::string_view data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    return Pump(stream, data, deflate, Z_FINISH, deflateEnd);
}

std::string Vivizevavo::Decompress(std::string_view data) {
    z_stream stream{};
    inflateInit2(&stream, GzipWindowBits);
    return Pump(stream, data, inflate, Z_NO_FLUSH, inflateEnd);
}

// Decodes the whole text and drops the bytes, so it accepts just what Decrypt accepts in its
// Base64 step.
bool Vivizevavo::IsBase64(std::string_view value) {
    try {
        FromBase64(value);
        return true;
    } catch (const Exception& failure) {
        Console::Write(LogLevel::Error,
                       "<Vivizevavo.IsBase64> Error when checking if is base64. Message: " + failure.Message());
        return false;
    }
}

} // namespace backline
