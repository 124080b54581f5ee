#include "platform/sdk/ServiceFiles.h"

#include "platform/base/Crypto.h"

namespace backline::sdk {
namespace {

constexpr std::size_t TokenBytes = 16;

} // namespace

std::filesystem::path ServiceFile(std::string_view name) {
    return DataDirectory() / "services" / name;
}

bool IsToken(std::string_view text) {
    return text.size() == 2 * TokenBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string KeptToken(std::string_view name) {
    const auto file = ServiceFile(name);
    const auto kept = TryReadFile(file).value_or("");
    if (IsToken(Trim(kept)))
        return std::string(Trim(kept));

    const auto token = RandomHex(TokenBytes);
    WriteFile(file, token);
    // It opens the player's account, so other users of the computer may not read it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return token;
}

} // namespace backline::sdk
