/*
 * Finds bundles on the device and builds the requests that download them. Locate prefers a shipped
 * file, taken by its presence alone, and otherwise accepts a stored one whose CRC matches.
 * DownloadRequest writes to that same stored path after checking size and CRC. Passed checks are
 * remembered for the run by path and modification time.
 */
#include "platform/bundles/BundleUtil.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"

#include <zlib.h>

#include <set>

namespace backline::BundleUtil {
namespace {

constexpr std::string_view RootFolder = "bundles";
/// Room for an error page, so that a small bundle's failure is reported by its status.
constexpr std::int64_t MinResponseLimit = 64 << 10;

struct Checked {
    std::set<std::pair<std::filesystem::path, std::filesystem::file_time_type>> Versions;
};

} // namespace

std::filesystem::path GetStorableDirectory() {
    return DataDirectory() / RootFolder;
}

std::filesystem::path GetStorableDirectoryForBundle(const BundleInfo& bundleInfo) {
    return GetStorableDirectory() / std::to_string(bundleInfo.Version);
}

std::filesystem::path GetReadOnlyDirectory() {
    return ContentDirectory() / "shipped" / RootFolder;
}

std::filesystem::path GetStorablePath(const BundleInfo& bundleInfo) {
    return GetStorableDirectory() / bundleInfo.RelativePath();
}

std::optional<std::filesystem::path> Locate(const BundleInfo& bundleInfo) {
    // Shipped files lie directly in their folder, without the version folder that RelativePath
    // adds.
    const auto shipped = GetReadOnlyDirectory() / bundleInfo.Filename;
    if (std::error_code absent; std::filesystem::is_regular_file(shipped, absent))
        return shipped;
    const auto stored = GetStorablePath(bundleInfo);
    // A negative size would turn into a huge limit when made unsigned, so it counts as 0.
    const auto size = static_cast<std::uintmax_t>(std::max<std::int64_t>(bundleInfo.FileSize, 0));
    if (IsIntact(stored, size, [&](std::string_view bytes) { return Crc32(bytes) == bundleInfo.Crc; }))
        return stored;
    return std::nullopt;
}

bool IsIntact(const std::filesystem::path& file, std::uintmax_t limit,
              const std::function<bool(std::string_view)>& check) {
    std::error_code absent;
    // The time is part of the key, so a file that is written again is checked again.
    const std::pair version(file, std::filesystem::last_write_time(file, absent));
    auto& passed = RunGlobal<Checked>().Versions;
    // Only a pass is remembered; a file that fails is read and checked again at the next call.
    if (!absent && !passed.contains(version) && check(TryReadFile(file, limit).value_or("")))
        passed.insert(version);
    return passed.contains(version);
}

bool Exists(const BundleInfo& bundleInfo) {
    return Locate(bundleInfo).has_value();
}

std::uint32_t Crc32(std::string_view bytes) {
    // crc32_z takes the length as a size_t, so a large size is not cut to 32 bits.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

HttpRequest DownloadRequest(const BundleInfo& bundleInfo, std::string url) {
    // Captures copies, so the request does not depend on bundleInfo staying alive. An unsafe file
    // name throws here, before there is a request.
    auto store = [size = bundleInfo.FileSize, crc = bundleInfo.Crc,
                  target = GetStorablePath(bundleInfo)](const std::string& body) {
        if (std::ssize(body) != size)
            Throw(ExceptionType::Content, "Expected {} bytes but received {}", size, body.size());
        if (Crc32(body) != crc)
            Throw(ExceptionType::Content, "The checksum does not match");
        SetAsideUnlessFile(target);
        WriteFile(target, body);
    };
    // A slow line may take as long as it needs; only a silent one times out.
    return {.Url = std::move(url),
            .Timeout = {},
            .MaxResponseSize = static_cast<std::size_t>(std::max(bundleInfo.FileSize, MinResponseLimit)),
            .Consume = std::move(store)};
}

} // namespace backline::BundleUtil
