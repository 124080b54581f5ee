/*
 * Makes hexadecimal text of bytes, of their SHA-256 digest and of random bytes, with OpenSSL doing
 * the hashing and the random numbers.
 */
#include "platform/base/Crypto.h"

#include "platform/base/Exception.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace backline {

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes)
        fmt::format_to(std::back_inserter(hex), "{:02x}", byte);
    return hex;
}

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

// 16 bytes give 32 digits. On failure it throws, so that the zeros the buffer starts with are
// never passed off as random.
std::string RandomHex(std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(byteCount)) != 1)
        Throw(ExceptionType::General, "The system has no randomness to give");
    return ToHex(bytes);
}

} // namespace backline
