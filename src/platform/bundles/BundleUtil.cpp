#include "platform/bundles/BundleUtil.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"

#include <zlib.h>

namespace backline::BundleUtil {
namespace {

constexpr std::string_view RootFolder = "bundles";
/// Room for an error page, so that a small bundle's failure is reported by its status.
constexpr std::int64_t MinResponseLimit = 64 << 10;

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
    for (const auto& file : {GetReadOnlyDirectory() / bundleInfo.Filename, GetStorablePath(bundleInfo)}) {
        if (std::error_code absent; std::filesystem::is_regular_file(file, absent))
            return file;
    }
    return std::nullopt;
}

bool Exists(const BundleInfo& bundleInfo) {
    return Locate(bundleInfo).has_value();
}

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

HttpRequest DownloadRequest(const BundleInfo& bundleInfo, std::string url) {
    auto store = [size = bundleInfo.FileSize, crc = bundleInfo.Crc,
                  target = GetStorablePath(bundleInfo)](const std::string& body) {
        if (std::ssize(body) != size)
            Throw(ExceptionType::Content, "Expected {} bytes but received {}", size, body.size());
        if (Crc32(body) != crc)
            Throw(ExceptionType::Content, "The checksum does not match");
        WriteFile(target, body);
    };
    // A slow line may take as long as it needs; only a silent one times out.
    return {.Url = std::move(url),
            .Timeout = {},
            .MaxResponseSize = static_cast<std::size_t>(std::max(bundleInfo.FileSize, MinResponseLimit)),
            .Consume = std::move(store)};
}

} // namespace backline::BundleUtil
