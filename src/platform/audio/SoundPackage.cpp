/*
 * Stores banks and their media in one checksummed file and reads them back. `Write` puts the media
 * in the order of the index, and `Read` cuts them out again by adding up the sizes. The media it
 * returns are views into one buffer, which each of them keeps alive through its owner.
 */
#include "platform/audio/SoundPackage.h"

#include "platform/base/Json.h"

#include <zlib.h>

namespace backline {
namespace {

// The file is this signature, a checksum of the rest, a line of JSON, then the media one after another.
constexpr std::string_view Signature = "BacklineSound1";
// 14 characters of signature and 8 hexadecimal digits make 22 bytes; the padding in `HeaderOf`
// keeps the digits at 8.
constexpr std::size_t HeaderSize = Signature.size() + 8;

struct Index {
    std::vector<SoundBank> Banks;
    std::vector<std::pair<std::string, std::size_t>> MediaSizes;

    void MapJson(JsonMap& json) { json("Banks", Banks)("Media", MediaSizes); }
};

std::string HeaderOf(std::string_view body) {
    return fmt::format("{}{:08x}", Signature, crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

} // namespace

void MusicCue::MapJson(JsonMap& json) {
    json("Type", Type)("At", Milliseconds)("Label", Label);
}

void SoundLayer::MapJson(JsonMap& json) {
    json("Media", MediaName)("StateGroup", StateGroup)("State", State)("IsDefault", IsDefault);
    json("Parameter", Parameter)("Gains", Gains);
}

void SoundEvent::MapJson(JsonMap& json) {
    json("Name", Name)("Layers", Layers)("Cues", Cues)("VolumeParameter", VolumeParameter);
    json("Group", Group)("Stops", Stops)("Mutes", Mutes)("Loops", Loops)("IsSingle", IsSingle);
}

void SoundBank::MapJson(JsonMap& json) {
    json("Name", Name)("Events", Events);
}

SoundPackage SoundPackage::Read(std::string bytes) {
    const Media file = Media::Own(std::move(bytes));
    // A file shorter than the header leaves an empty rest, which then fails as damaged for want of
    // a newline.
    std::string_view rest = file.Bytes.substr(std::min(HeaderSize, file.Bytes.size()));
    const std::size_t indexEnd = rest.find('\n');
    if (!file.Bytes.starts_with(HeaderOf(rest)) || indexEnd == rest.npos)
        Throw(ExceptionType::Format, "The sound package is damaged");

    auto index = FromJson<Index>(rest.substr(0, indexEnd));
    rest.remove_prefix(indexEnd + 1);
    SoundPackage package{std::move(index.Banks)};
    for (const auto& [name, size] : index.MediaSizes) {
        // Checked before cutting, because `substr` would quietly shorten the last media.
        if (size > rest.size())
            Throw(ExceptionType::Format, "The sound package ends inside '{}'", name);
        package.MediaByName[name] = {file.Owner, rest.substr(0, size)};
        rest.remove_prefix(size);
    }
    return package;
}

std::string SoundPackage::Write() const {
    Index index{Banks};
    for (const auto& [name, media] : MediaByName)
        index.MediaSizes.emplace_back(name, media.Bytes.size());
    // `Read` ends the index at the first newline, so the JSON itself must not contain one.
    std::string body = ToJson(index) + '\n';
    for (const auto& [name, media] : MediaByName)
        body += media.Bytes;
    return HeaderOf(body) + body;
}

} // namespace backline
