#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct zip;

namespace backline {

/// An opened bundle file.
class Bundle {
public:
    /// Writes the files as a bundle, each under its asset path. The same files always give the same bytes.
    static void Write(const std::filesystem::path& file, const std::map<std::string, std::filesystem::path>& assets);

    /// Throws Content for a file that is no bundle.
    explicit Bundle(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }
    /// Throws KeyNotFound for an asset that the bundle lacks, and Content for one that is damaged.
    std::string Read(const std::string& assetPath) const;
    /// The CRC-32 of what `Read` would give.
    std::uint32_t ChecksumOf(const std::string& assetPath) const;

private:
    std::filesystem::path _file;
    std::shared_ptr<zip> _archive;
};

} // namespace backline
