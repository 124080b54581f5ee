/*
 * Packs mixed scores as sound banks: encoded recordings, and the events that play or stop them.
 * PackSong makes a song and its preview from one mix, and decodes the result to check it;
 * PackShipping gathers the other pieces with the crowd and the control events. Events find
 * recordings by name, so a layer's name must match its key among the media, and groups tie an
 * event to those that stop or mute it.
 */
#include "packer/sound/studio/Packages.h"

#include "packer/sound/studio/Mixer.h"
#include "platform/audio/ClipPlayer.h"
#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace backline::score {
namespace {

constexpr const char* MusicVolume = "MusicVolume_Fader";
constexpr const char* EffectsVolume = "SFXVolume_Fader";

namespace Group {
constexpr const char* Song = "Song";
constexpr const char* Preview = "Preview";
constexpr const char* Menu = "Menu";
constexpr const char* Crowd = "Crowd";
constexpr const char* Effect = "Effect";
constexpr const char* Loop = "Loop";
} // namespace Group

Media Encode(const Signal& signal) {
    // Opening a Vorbis file takes longer than a tap should wait, and saves little on a short sound.
    const SoundFormat format = signal.size() <= FramesIn(1) ? SoundFormat::Wave : SoundFormat::Vorbis;
    // Interleaved as left, right; Decode splits them in the same order.
    std::vector<float> samples;
    samples.reserve(signal.size() * 2);
    for (const Frame& frame : signal) {
        samples.push_back(frame.Left);
        samples.push_back(frame.Right);
    }
    return Media::Own(EncodeSound(samples, SampleRate, format));
}

Signal Decode(const Media& media) {
    const std::vector<float> samples = Clip::Decode(media).Samples;
    Signal signal(samples.size() / 2);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = {samples[2 * i], samples[2 * i + 1]};
    return signal;
}

// Measures the decoded recordings and not the mix, since coding shifts peaks and levels. Each lead
// is summed with the backing, as a listener hears it; a song meant for -16 passes from -17 to -15.
void CheckAsHeard(const Score& song, const SoundPackage& package) {
    constexpr float levelTolerance = 1;
    const Signal backing = Decode(package.MediaByName.at("Backing"));
    for (const char* lead : {"LowLead", "HighLead"}) {
        Signal heard = Decode(package.MediaByName.at(lead));
        Add(heard, backing);
        if (const float peak = Peak(heard); peak >= 1)
            Throw(ExceptionType::Content, "{} clips with its {}: it peaks at {:.2f}", song.Name, lead, peak);
        if (const float loudness = Loudness(heard); std::abs(loudness - song.Loudness) > levelTolerance)
            Throw(ExceptionType::Content, "{} is at {:.1f} LUFS with its {}, not {}", song.Name, loudness, lead,
                  song.Loudness);
    }
}

/// The beats, bars and singing between two pieces, timed from the first.
std::vector<MusicCue> CuesOf(const Score& song, int first, int end) {
    std::vector<MusicCue> cues;
    const auto add = [&](MusicCueType type, int piece, std::string label = {}) {
        // A cue at `end` itself is dropped. With four pieces a beat, a tempo of 120 and `first` at
        // 32, piece 36 is timed at 500.
        if (piece >= first && piece < end)
            cues.push_back(
                {type, RoundToInt((song.SecondsAt(piece) - song.SecondsAt(first)) * 1000), std::move(label)});
    };
    // Goes beat by beat from `first`, which must therefore lie on a beat; both callers give a bar
    // line.
    for (int piece = first; piece < end; piece += song.PiecesPerBeat) {
        if (piece % song.PiecesPerBar() == 0)
            add(MusicCueType::Bar, piece);
        add(MusicCueType::Beat, piece);
    }

    // A breath shorter than a beat is still singing.
    const std::vector<Note>& notes = song.FindPart("lead")->Notes;
    const auto breaksBetween = [&](const Note& a, const Note& b) {
        return b.Start - a.Start - a.Length >= song.PiecesPerBeat;
    };
    // The search stops at the note before a break, which is the last of its phrase, or at the end
    // when no break is left; the minimum turns that end into the last note. With four pieces a
    // beat, a note that ends at 4 and one that starts at 8 are in two phrases, but a start at 7
    // joins them.
    for (auto phrase = notes.begin(); phrase != notes.end();) {
        const auto last = std::min(std::adjacent_find(phrase, notes.end(), breaksBetween), notes.end() - 1);
        add(MusicCueType::Marker, phrase->Start, "Singing");
        add(MusicCueType::Marker, last->Start + last->Length, "Not Singing");
        phrase = last + 1;
    }
    // The markers were added after all the beats, so time order must be restored. A stable sort
    // keeps a bar ahead of the beat at the same moment.
    std::ranges::stable_sort(cues, {}, &MusicCue::Milliseconds);
    return cues;
}

SoundPackage PackPreview(const Score& song, const Section& chorus, const Mix& mix) {
    const int first = chorus.FirstBar * song.PiecesPerBar();
    const int end = first + chorus.Bars * song.PiecesPerBar();
    const std::size_t start = FramesIn(song.SecondsAt(first));
    // Taken as the difference of two frame positions, so the excerpt ends on the frame where the
    // chorus does.
    Signal excerpt(FramesIn(song.SecondsAt(end)) - start);
    Add(excerpt, std::span(mix.Backing).subspan(start));
    Add(excerpt, std::span(mix.Leads[Mix::HighLead]).subspan(start));
    FadeEnds(excerpt, 0.3, 1.5);

    const std::string name = song.Name + "_Preview";
    SoundEvent event{
        .Name = "Play_" + name,
        .Layers = {{.MediaName = name}},
        .Cues = CuesOf(song, first, end),
        .VolumeParameter = MusicVolume,
        .Group = Group::Preview,
        .Mutes = {Group::Menu},
        .Loops = true,
    };
    return {{{name, {std::move(event)}}}, {{name, Encode(excerpt)}}};
}

SoundEvent CrowdEvent() {
    // Read the gains by column: murmur, warm and roar go from 1, 0, 0 through 0.7, 1, 0 to 0.3,
    // 0.5, 1. The names must be those of pieces given to PackShipping.
    return {
        .Name = "Play_CrowdIntensityLvl",
        .Layers = {{.MediaName = "CrowdMurmur", .Parameter = "CrowdIntensity", .Gains = {1, 0.7f, 0.3f}},
                   {.MediaName = "CrowdWarm", .Parameter = "CrowdIntensity", .Gains = {0, 1, 0.5f}},
                   {.MediaName = "CrowdRoar", .Parameter = "CrowdIntensity", .Gains = {0, 0, 1}}},
        .VolumeParameter = EffectsVolume,
        .Group = Group::Crowd,
        .Loops = true,
        .IsSingle = true,
    };
}

SoundBank ControlBank() {
    // One layer left at its defaults, which names no recording here.
    const std::vector<SoundLayer> external(1);
    // The stopping events have no layers, only groups. A new group must be added to "StopAll" by
    // hand, while "StopMusic" leaves a song playing.
    return {"DLC",
            {
                {.Name = "Play_OneShot", .Layers = external, .VolumeParameter = EffectsVolume, .Group = Group::Effect},
                {.Name = "Play_Loop",
                 .Layers = external,
                 .VolumeParameter = EffectsVolume,
                 .Group = Group::Loop,
                 .Loops = true},
                {.Name = "Stop_Loop", .Stops = {Group::Loop}},
                {.Name = "StopMusic", .Stops = {Group::Menu, Group::Preview}},
                {.Name = "StopPreview", .Stops = {Group::Preview}},
                {.Name = "StopAll",
                 .Stops = {Group::Song, Group::Preview, Group::Menu, Group::Crowd, Group::Effect, Group::Loop}},
            }};
}

SoundEvent EventOf(const Score& piece) {
    if (piece.Kind == ScoreKind::Sound)
        return {.Name = piece.Name, .Layers = {{piece.Name}}, .VolumeParameter = EffectsVolume, .Group = Group::Effect};
    // Any other kind is menu music: it loops, and its groups to stop include its own.
    return {
        .Name = piece.Name,
        .Layers = {{piece.Name}},
        .VolumeParameter = MusicVolume,
        .Group = Group::Menu,
        .Stops = {Group::Menu, Group::Crowd, Group::Song, Group::Preview},
        .Loops = true,
        .IsSingle = true,
    };
}

} // namespace

SongPackages PackSong(const Score& song) {
    // Checked before mixing, because the cues read the lead's notes and the code below indexes
    // both leads. The first section of that name is the one previewed.
    const auto chorus = std::ranges::find(song.Sections, "chorus", &Section::Name);
    if (!song.FindPart("lead") || chorus == song.Sections.end())
        Throw(ExceptionType::Content, "{} needs a lead and a chorus", song.Name);

    const Mix mix = MixDown(song);
    // The last beat time is an end and not a beat, hence the one taken off: 33 times are 32 beats.
    SoundEvent event{
        .Name = "Play_" + song.Name,
        .Layers = {{"Backing"}, {"LowLead", "VocalistGender", "Male"}, {"HighLead", "VocalistGender", "Female", true}},
        .Cues = CuesOf(song, 0, static_cast<int>(song.BeatTimes.size() - 1) * song.PiecesPerBeat),
        .VolumeParameter = MusicVolume,
        .Group = Group::Song,
        .Mutes = {Group::Menu},
    };
    SoundPackage package{
        {{song.Name, {std::move(event)}}},
        {{"Backing", Encode(mix.Backing)},
         {"LowLead", Encode(mix.Leads[Mix::LowLead])},
         {"HighLead", Encode(mix.Leads[Mix::HighLead])}},
    };
    // Comes before the package is moved into the result.
    CheckAsHeard(song, package);
    return {std::move(package), PackPreview(song, *chorus, mix)};
}

SoundPackage PackShipping(std::span<const Score> pieces) {
    const SoundEvent crowd = CrowdEvent();
    // The order matters: the loop below adds its events to bank 0.
    SoundPackage package{{{"Shipping", {crowd}}, ControlBank()}};
    for (const Score& piece : pieces) {
        if (!package.MediaByName.emplace(piece.Name, Encode(MixDown(piece).Backing)).second)
            Throw(ExceptionType::Content, "Two sounds are named {}", piece.Name);
        // A recording that the crowd event layers is packed but gets no event of its own.
        if (std::ranges::count(crowd.Layers, piece.Name, &SoundLayer::MediaName) == 0)
            package.Banks[0].Events.push_back(EventOf(piece));
    }
    return package;
}

} // namespace backline::score
