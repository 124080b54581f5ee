#pragma once

#include <string>
#include <string_view>

namespace backline {

namespace VivizevavoTangle {

/// The scrambling key's bytes.
const std::string& Data();

} // namespace VivizevavoTangle

/// Hides texts from casual reading and editing with a repeating XOR. It is no protection against anyone who has the
/// key.
namespace Vivizevavo {

std::string Encrypt(std::string_view value, bool compress = false);
/// Throws Format.
std::string Decrypt(std::string_view value, bool decompress = false);
/// GZip.
std::string Compress(std::string_view data);
/// Throws Format.
std::string Decompress(std::string_view data);
/// Logs why not.
bool IsBase64(std::string_view value);
const std::string& Key();

constexpr char Xor(char a, char b) {
    return static_cast<char>(a ^ b);
}

} // namespace Vivizevavo
} // namespace backline
