#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace backline {

namespace IOUtils {

/// Every file below the folder, breadth first, whose name matches the pattern ("*.json"); all for an empty one.
/// A folder that cannot be listed is logged and skipped.
std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& path, const std::string& searchPattern = {});
/// 32 upper-case digits. Each character outside ASCII counts as "?".
std::string CalculateMD5FromString(std::string_view input);
std::string CalculateMD5FromBytes(std::string_view inputBytes);

} // namespace IOUtils

namespace FileExtensions {

/// Also deletes the ".meta" file beside the folder.
void DeleteRecursive(const std::filesystem::path& directory);

} // namespace FileExtensions
} // namespace backline
