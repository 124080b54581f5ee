/*
 * Turns score files into sound packages and levels, and saved level files into the same bundled
 * form. PackSound runs one parallel job for each song file and one more for the built-in sounds. A
 * song job writes the levels derived from each song, then produces its full and preview packages
 * under keys made of the studio code, the name and the score text. PackSavedLevels handles the
 * levels kept as JSON, and a derived level gives way to a saved one of the same name.
 */
#include "packer/Pack.h"
#include "packer/sound/charts/Levels.h"
#include "packer/sound/studio/Packages.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Ranges.h"

namespace backline::score {
namespace {

namespace fs = std::filesystem;

constexpr const char* ShippingPackage = "resources/Audio/shipping.pck";

/// Everything but the scores that rendered sound depends on. The charts are left out, so tuning them renders nothing.
std::string StudioKey(const Pack& pack) {
    std::string key;
    for (const auto code : {"src/packer/sound/score", "src/packer/sound/studio", "src/platform/audio/SoundFile.cpp",
                            "src/platform/audio/SoundPackage.cpp"})
        key += pack.CodeKey(code);
    return key;
}

/// Each package is a bundle of its own, so that it is downloaded only when it is played.
std::string BundledPackage(const std::string& name) {
    return fmt::format("bundles/{0}_pck/{0}_pck.bytes", ToLower(name));
}

/// Concerts ask for a level as ".bytes", and battles as ".json".
void WriteLevel(Pack& pack, const std::string& name, const RhythmGameLevelInfo& level) {
    const std::string json = ToJson(level);
    for (const auto extension : {"bytes", "json"})
        pack.Write(fmt::format("bundles/levels/{}.{}", name, extension), json);
}

void PackDerivedLevels(Pack& pack, const Score& song) {
    for (const auto& difficulty : EnumEntries<PerformanceDifficulty>) {
        const RhythmGameLevelInfo level = DeriveLevel(song, difficulty.Value);
        // The level is derived before this test because its name comes from the result. A song
        // whose chart fails its check therefore throws even when a saved level would replace it.
        if (!fs::exists(pack.Content() / "levels" / (level.LevelName + ".json")))
            WriteLevel(pack, level.LevelName, level);
    }
}

void PackSongFile(Pack& pack, const fs::path& source, const std::string& studioKey) {
    const std::string text = ReadFile(source);
    for (const Score& song : ParseScores(text, pack.Describe(source))) {
        PackDerivedLevels(pack, song);
        // Shared by both calls of `produce`, so that PackSong runs at most once for a song, and
        // only when a package is really asked for.
        std::optional<SongPackages> rendered;
        const auto produce = [&](const std::string& name, SoundPackage SongPackages::*package) {
            // The name keeps the keys of a song's two packages apart. The text is that of the
            // whole file, so editing one song changes the keys of every song beside it.
            pack.Produce(BundledPackage(name), studioKey + name + text, [&] {
                if (!rendered)
                    rendered = PackSong(song);
                return ((*rendered).*package).Write();
            });
        };
        produce(song.Name, &SongPackages::Song);
        produce(song.Name + "_Preview", &SongPackages::Preview);
    }
}

/// Templates play a built-in event through its channel asset, so naming a sound that does not exist fails the build.
void WriteChannels(Pack& pack, const SoundPackage& package) {
    for (const SoundBank& bank : package.Banks) {
        for (const SoundEvent& event : bank.Events) {
            if (Contains(event.Layers, "", &SoundLayer::MediaName))
                continue;
            pack.Write(fmt::format("resources/GameEvents/Audio/AudioEvents/{}.xml", event.Name),
                       fmt::format("<AudioEvent WwiseAudioEvent=\"{}\"/>\n", event.Name));
        }
    }
}

void PackBuiltInSounds(Pack& pack, const std::string& studioKey) {
    // The key grows with the text of each source, so a change to any built-in score changes the
    // key of the one package they share.
    std::string key = studioKey;
    std::vector<Score> pieces;
    for (const fs::path& source : ListFiles(pack.Content() / "sounds", ".score")) {
        const std::string text = ReadFile(source);
        std::ranges::move(ParseScores(text, pack.Describe(source)), std::back_inserter(pieces));
        key += text;
    }
    pack.Produce(ShippingPackage, key, [&] { return PackShipping(pieces).Write(); });
    // Reads the package back from the output rather than from the callback, so the channels are
    // written even if Produce had no need to call it.
    WriteChannels(pack, SoundPackage::Read(ReadFile(pack.Output() / ShippingPackage)));
}

void PackSound(Pack& pack) {
    const std::string studioKey = StudioKey(pack);
    const auto songs = ListFiles(pack.Content() / "songs", ".score");
    // The last index is the built-in job: with three song files, jobs 0 to 2 pack songs and job 3
    // packs the built-in sounds.
    pack.Parallel(songs.size() + 1, [&](std::size_t job) {
        if (job < songs.size())
            PackSongFile(pack, songs[job], studioKey);
        else
            PackBuiltInSounds(pack, studioKey);
    });
}

void PackSavedLevels(Pack& pack) {
    for (const fs::path& source : ListFiles(pack.Content() / "levels", ".json")) {
        try {
            WriteLevel(pack, source.stem(), RhythmGameLevelInfo::Parse(ReadFile(source)));
        } catch (const Exception& fault) {
            pack.Fail(fmt::format("{}:1: {}", pack.Describe(source), fault.what()));
        }
    }
}

const PackStep sound(PackStage::Convert, PackSound);
const PackStep savedLevels(PackStage::Convert, PackSavedLevels);

} // namespace
} // namespace backline::score
