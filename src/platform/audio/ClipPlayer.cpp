/*
 * Decodes whole sounds into memory, mixing a package's layers into one clip, and plays a clip from
 * a single source. The position lives in `_startTime` while paused and in the source while
 * playing, and the playhead smooths what the source reports. A started clip whose source has
 * stopped has reached its end, which Time answers as 0.
 */
#include "platform/audio/ClipPlayer.h"

#include "platform/audio/SoundPackage.h"
#include "platform/base/Exception.h"
#include "platform/base/Files.h"

#include <algorithm>
#include <array>

namespace backline {
namespace {

// Half an hour of stereo. A damaged header can claim any length, so only what really decodes is kept.
constexpr std::size_t MostSamples = 30 * 60 * 48000 * 2;

Clip MixFirstEvent(const SoundPackage& package) {
    if (package.Banks.empty() || package.Banks[0].Events.empty())
        Throw(ExceptionType::Format, "The sound package has no event");
    Clip mix;
    for (const SoundLayer& layer : package.Banks[0].Events[0].Layers) {
        const auto media = package.MediaByName.find(layer.MediaName);
        if (media == package.MediaByName.end() || (!layer.StateGroup.empty() && !layer.IsDefault))
            continue;
        Clip stem = Clip::Decode(media->second);
        // Keeps the longest stem as the mix, so adding never runs past its end. The first stem is
        // swapped into the empty mix and brings its channels and rate.
        if (stem.Samples.size() > mix.Samples.size())
            std::swap(stem, mix);
        std::transform(stem.Samples.begin(), stem.Samples.end(), mix.Samples.begin(), mix.Samples.begin(), std::plus());
    }
    if (mix.Samples.empty())
        Throw(ExceptionType::Format, "The sound package has no sound");
    return mix;
}

} // namespace

Clip Clip::Decode(Media media) {
    SoundDecoder decoder(std::move(media));
    Clip clip{.Channels = decoder.Channels(), .SampleRate = decoder.SampleRate()};
    clip.Samples.reserve(std::min<std::size_t>(decoder.Frames(), MostSamples / 2) * clip.Channels);
    std::array<float, 8192> chunk;
    for (auto samples = decoder.Read(chunk); !samples.empty(); samples = decoder.Read(chunk)) {
        clip.Samples.insert(clip.Samples.end(), samples.begin(), samples.end());
        if (clip.Samples.size() > MostSamples)
            Throw(ExceptionType::Format, "The sound is too long");
    }
    if (clip.Samples.empty())
        Throw(ExceptionType::Format, "The sound cannot be decoded");
    return clip;
}

Clip Clip::Load(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    const bool isPackage = file.extension() == ".pck" || file.filename().string().ends_with("_pck.bytes");
    Clip clip = isPackage ? MixFirstEvent(SoundPackage::Read(std::move(bytes))) : Decode(Media::Own(std::move(bytes)));
    clip.Name = file.stem();
    return clip;
}

void ClipPlayer::SetClip(std::shared_ptr<const Clip> clip) {
    if (clip == _clip)
        return;
    _clip = std::move(clip);
    _source.reset();
    _startTime = 0;
    _isStarted = false;
    if (_clip) {
        // The whole clip is one buffer, so an offset in the queue is also an offset in the clip.
        _source.emplace(_clip->Channels, _clip->SampleRate).Queue(_clip->Samples);
        ApplyGain();
    }
}

void ClipPlayer::Play() {
    if (!_source || IsPlaying())
        return;
    // This is the paused position, or 0 when the clip had played to its end.
    _startTime = Time();
    Start();
}

void ClipPlayer::Start() {
    // Seek can come here while the source plays, and AudioSource::Play would pass over a source
    // that is still playing.
    _source->Rewind();
    _source->SetOffset(_startTime);
    AudioSource::Play(std::array{&*_source});
    _playhead.Reset();
    _isStarted = true;
}

void ClipPlayer::Pause() {
    // The time must be read before the flag is cleared and the source rewound, since both change
    // the answer.
    _startTime = Time();
    _isStarted = false;
    if (_source)
        _source->Rewind();
}

bool ClipPlayer::IsPlaying() const {
    _device->CatchUp();
    return _isStarted && _source->IsPlaying();
}

float ClipPlayer::Time() const {
    // Latency can put the heard offset before the start: after a start at 10 seconds, a report of
    // 9.97 is answered as 10.
    if (IsPlaying())
        return std::max(_startTime, static_cast<float>(_playhead.Follow(_source->HeardOffset())));
    return _isStarted ? 0 : _startTime;
}

void ClipPlayer::Seek(float seconds) {
    if (!_source)
        return;
    // OpenAL refuses an offset at the very end.
    constexpr float LastMoment = 0.001f;
    // Clears the flag of a clip that has ended, or Time would go on answering 0 instead of the new
    // position.
    _isStarted = IsPlaying();
    // The lower bound is applied last, so a clip shorter than the last moment starts at 0 and not
    // before it.
    _startTime = std::max(0.0f, std::min(seconds, _clip->Length() - LastMoment));
    if (_isStarted)
        Start();
}

void ClipPlayer::SetVolume(float volume) {
    _volume = volume;
    ApplyGain();
}

void ClipPlayer::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    ApplyGain();
}

void ClipPlayer::ApplyGain() {
    if (_source)
        _source->SetGain(_isMuted ? 0 : std::max(0.0f, _volume));
}

} // namespace backline
