#pragma once

namespace backline {

/// False for the later bytes of a character that takes several.
constexpr bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

} // namespace backline
