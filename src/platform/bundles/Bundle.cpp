#include "platform/bundles/Bundle.h"

#include "platform/base/Exception.h"
#include "platform/base/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

namespace backline {
namespace {

constexpr zip_uint64_t MaxAssetSize = 512 << 20;
/// 1 January 1980, the earliest date that an archive can hold.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

bool IsCompressedAlready(const std::filesystem::path& asset) {
    const auto extension = asset.extension();
    return extension == ".sprite" || extension == ".png" || extension == ".jpg" || extension == ".ogg" ||
           extension == ".mp3" || asset.native().ends_with("_pck.bytes");
}

bool AddAsset(zip* archive, const std::string& assetPath, const std::filesystem::path& source) {
    std::unique_ptr<zip_source, decltype(&zip_source_free)> data(zip_source_file(archive, source.c_str(), 0, 0),
                                                                 zip_source_free);
    const auto index = data ? zip_file_add(archive, assetPath.c_str(), data.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        return false;
    // The archive owns it now.
    std::ignore = data.release();
    const auto method = IsCompressedAlready(assetPath) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_DOS, 0) == 0;
}

zip_stat_t FindEntry(zip* archive, const std::filesystem::path& file, const std::string& assetPath) {
    zip_stat_t entry;
    if (zip_stat(archive, assetPath.c_str(), 0, &entry) != 0)
        Throw(ExceptionType::KeyNotFound, "{} does not hold {}", file.string(), assetPath);
    return entry;
}

/// Opened as every file of the game's is, so that a pipe in a bundle's place is refused rather than waited on.
zip* OpenToRead(const std::filesystem::path& file) {
    const int descriptor = OpenWithoutWaiting(file.c_str(), O_RDONLY);
    zip* archive = descriptor < 0 ? nullptr : zip_fdopen(descriptor, 0, nullptr);
    if (!archive && descriptor >= 0)
        close(descriptor);
    return archive;
}

} // namespace

void Bundle::Write(const std::filesystem::path& file, const std::map<std::string, std::filesystem::path>& assets) {
    std::filesystem::create_directories(file.parent_path());
    std::unique_ptr<zip, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
    if (!archive)
        Throw(ExceptionType::Io, "Cannot create {}", file.string());
    const auto add = [&](const auto& asset) { return AddAsset(archive.get(), asset.first, asset.second); };
    if (!std::ranges::all_of(assets, add) || zip_close(archive.get()) != 0)
        Throw(ExceptionType::Io, "Cannot write {}: {}", file.string(), zip_strerror(archive.get()));
    // Closing has freed it.
    std::ignore = archive.release();
}

Bundle::Bundle(std::filesystem::path file) : _file(std::move(file)), _archive(OpenToRead(_file), zip_discard) {
    if (!_archive)
        Throw(ExceptionType::Content, "{} is not a bundle", _file.string());
}

std::uint32_t Bundle::ChecksumOf(const std::string& assetPath) const {
    return FindEntry(_archive.get(), _file, assetPath).crc;
}

std::string Bundle::Read(const std::string& assetPath) const {
    const zip_stat_t entry = FindEntry(_archive.get(), _file, assetPath);
    const std::unique_ptr<zip_file, decltype(&zip_fclose)> stream(zip_fopen_index(_archive.get(), entry.index, 0),
                                                                  zip_fclose);
    std::string bytes(std::min(entry.size, MaxAssetSize), '\0');
    char beyond = 0;
    // The checksum is compared only by a read that meets the end.
    if (!stream || zip_fread(stream.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(stream.get(), &beyond, 1) != 0)
        Throw(ExceptionType::Content, "{} is damaged in {}", assetPath, _file.string());
    return bytes;
}

} // namespace backline
