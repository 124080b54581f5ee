/*
 * Walks folder trees, computes MD5 digests as text and deletes folders. A text digest first
 * reduces its input to ASCII and then takes the same path as a byte digest. Listing errors are
 * caught folder by folder, whereas a failed digest or deletion throws to the caller.
 */
#include "core/helpers/IOUtils.h"

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

#include <openssl/evp.h>

#include <deque>
#include <fnmatch.h>

namespace backline {
namespace {

constexpr Logger Log{"IOUtils"};

} // namespace

std::vector<std::filesystem::path> IOUtils::GetFiles(const std::filesystem::path& path,
                                                     const std::string& searchPattern) {
    std::vector<std::filesystem::path> files;
    // The queue makes the walk breadth first: subfolders join the back while the front one is
    // being listed.
    for (std::deque folders{path}; !folders.empty(); folders.pop_front()) {
        try {
            for (const auto& entry : std::filesystem::directory_iterator(folders.front())) {
                // The entry's own type is tested, without following links, so a link to a folder
                // counts as a file and cannot lead the walk into a cycle.
                if (entry.symlink_status().type() == std::filesystem::file_type::directory)
                    folders.push_back(entry.path());
                else if (searchPattern.empty() ||
                         fnmatch(searchPattern.c_str(), entry.path().filename().c_str(), 0) == 0)
                    files.push_back(entry.path());
            }
        } catch (const std::filesystem::filesystem_error& failure) {
            // Files already collected from the failing folder stay in the result, and the walk
            // goes on with the next folder.
            Log.Error(failure.what());
        }
    }
    return files;
}

std::string IOUtils::CalculateMD5FromString(std::string_view input) {
    std::string ascii;
    for (const unsigned char byte : input) {
        // Only a character's first byte adds output, so the two bytes of "é" become one "?". Texts
        // that differ only in such characters therefore share a digest.
        if (StartsCharacter(byte))
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return CalculateMD5FromBytes(ascii);
}

std::string IOUtils::CalculateMD5FromBytes(std::string_view inputBytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(inputBytes.data(), inputBytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        Throw(ExceptionType::InvalidOperation, "MD5 is not available");
    // Each byte is padded to two digits, so 0x0A gives "0A" and 16 bytes always give 32.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

void FileExtensions::DeleteRecursive(const std::filesystem::path& directory) {
    // A missing folder is no error here. Any other failure throws before the ".meta" file is
    // touched.
    std::filesystem::remove_all(directory);
    std::filesystem::remove(directory.string() + ".meta");
}

} // namespace backline
