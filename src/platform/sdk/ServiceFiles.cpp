#include "platform/sdk/ServiceFiles.h"

#include "platform/base/Crypto.h"

namespace backline::sdk {

std::filesystem::path ServiceFile(std::string_view name) {
    return DataDirectory() / "services" / name;
}

std::string KeptToken(std::string_view name) {
    const auto file = ServiceFile(name);
    const auto kept = TryReadFile(file).value_or("");
    if (!Trim(kept).empty())
        return std::string(Trim(kept));

    const auto token = RandomHex(16);
    WriteFile(file, token);
    // It opens the player's account, so other users of the computer may not read it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return token;
}

} // namespace backline::sdk
