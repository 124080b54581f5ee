#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backline {

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
/// An unguessable token of that many bytes.
std::string RandomHex(std::size_t byteCount);

} // namespace backline
