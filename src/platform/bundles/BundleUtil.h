#pragma once

#include "platform/bundles/BundleManifest.h"
#include "platform/net/Http.h"

#include <filesystem>

/// Where bundles live on the device, and how one gets there.
namespace backline::BundleUtil {

/// For downloads.
std::filesystem::path GetStorableDirectory();
std::filesystem::path GetStorableDirectoryForBundle(const BundleInfo& bundleInfo);
/// For bundles that ship with the game.
std::filesystem::path GetReadOnlyDirectory();
/// Where a download of the bundle goes.
std::filesystem::path GetStorablePath(const BundleInfo& bundleInfo);

/// The bundle's file, when the device has this version of it.
std::optional<std::filesystem::path> Locate(const BundleInfo& bundleInfo);
bool Exists(const BundleInfo& bundleInfo);

/// Whether a downloaded file is there, no larger than `limit`, and passes the check, which reads it only once in a run.
/// A file that the disk has damaged, or anything else in its place, thus counts as missing, and is fetched again.
bool IsIntact(const std::filesystem::path& file, std::uintmax_t limit,
              const std::function<bool(std::string_view)>& check);

std::uint32_t Crc32(std::string_view bytes);
/// A request that stores the bundle, but only when it has the size and the CRC that the manifest promises. What stands
/// in its place and is no file is set aside.
HttpRequest DownloadRequest(const BundleInfo& bundleInfo, std::string url);

} // namespace backline::BundleUtil
