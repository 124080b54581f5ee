/*
 * Decodes and encodes sound files held in memory, by handing libsndfile callbacks over a buffer in
 * place of a file on disk. A decoder keeps the media, the buffer with its position and the open
 * handle together in one heap object, since the callbacks reach the buffer through a raw pointer.
 * Encoding opens the same kind of buffer for writing and feeds it in pieces.
 */
#include "platform/audio/SoundFile.h"

#include "platform/base/Exception.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace backline {
namespace {

using SoundHandle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// What libsndfile takes for a file: `Bytes` to read, or `Written` to fill.
struct MemoryFile {
    std::string_view Bytes;
    std::string Written;
    sf_count_t Position = 0;

    // The handle keeps `this` as its user data, so the object must neither move nor die before the
    // handle is closed.
    SoundHandle Open(int mode, SF_INFO& info) {
        static SF_VIRTUAL_IO operations = {Length, Seek, Read, Write, Tell};
        SoundHandle handle(sf_open_virtual(&operations, mode, &info, this), sf_close);
        if (!handle)
            Throw(ExceptionType::Format, "Not a sound file: {}", sf_strerror(nullptr));
        return handle;
    }

private:
    static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(From(self).Bytes); }
    static sf_count_t Tell(void* self) { return From(self).Position; }

    // Clamps the target to the buffer. With 100 bytes and position 40, going 80 on from there is
    // cut to 60 and ends at 100.
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return From(self).Position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        MemoryFile& file = From(self);
        // `copy` throws for a position beyond the end, which the clamp in `Seek` rules out; at the
        // very end it copies nothing.
        const auto copied = static_cast<sf_count_t>(file.Bytes.copy(static_cast<char*>(target), count, file.Position));
        file.Position += copied;
        return copied;
    }

    // Overwrites what is there and grows past the end: 4 bytes at position 8 of 10 replace two and
    // append two. `Bytes` is set again because the string may have moved, and `Length` measures by
    // it.
    static sf_count_t Write(const void* source, sf_count_t count, void* self) {
        MemoryFile& file = From(self);
        file.Bytes = file.Written.replace(file.Position, count, static_cast<const char*>(source), count);
        file.Position += count;
        return count;
    }
};

} // namespace

// The string goes to its final place before the view is taken, because moving a short string moves
// its characters too.
Media Media::Own(std::string bytes) {
    const auto owner = std::make_shared<const std::string>(std::move(bytes));
    return {owner, *owner};
}

// The order of members matters: each is built from those above it, and the handle, declared after
// the buffer and media, closes before they go.
struct SoundDecoder::State {
    Media Source;
    MemoryFile File{Source.Bytes};
    SF_INFO Info{};
    SoundHandle Handle = File.Open(SFM_READ, Info);
    bool IsPastEnd = false;

    explicit State(Media media) : Source(std::move(media)) {}
};

SoundDecoder::SoundDecoder(Media media) : _state(std::make_unique<State>(std::move(media))) {
    // A looping `SoundStream` divides by the frame count, so it must not be zero.
    if (Channels() > 2 || Frames() <= 0)
        Throw(ExceptionType::Format, "A sound must be mono or stereo, and not empty");
}

SoundDecoder::~SoundDecoder() = default;

int SoundDecoder::Channels() const {
    return _state->Info.channels;
}

int SoundDecoder::SampleRate() const {
    return _state->Info.samplerate;
}

std::int64_t SoundDecoder::Frames() const {
    return _state->Info.frames;
}

// A failed seek counts as past the end too; a later good one makes reading possible again.
void SoundDecoder::Seek(std::int64_t frame) {
    _state->IsPastEnd = frame >= Frames() || sf_seek(_state->Handle.get(), frame, SEEK_SET) < 0;
}

std::span<float> SoundDecoder::Read(std::span<float> samples) {
    if (_state->IsPastEnd)
        return {};
    return samples.first(sf_readf_float(_state->Handle.get(), samples.data(), std::ssize(samples) / Channels()) *
                         Channels());
}

std::string EncodeSound(std::span<const float> samples, int sampleRate, SoundFormat format) {
    const bool isWave = format == SoundFormat::Wave;
    SF_INFO info{.samplerate = sampleRate,
                 .channels = 2,
                 .format = isWave ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    MemoryFile file;
    SoundHandle handle = file.Open(SFM_WRITE, info);
    if (double quality = 0.25; !isWave)
        sf_command(handle.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder keeps what it is handed at once on the stack.
    constexpr std::size_t samplesAtOnce = 8192;
    // The even step never splits a stereo frame: 20000 samples go as 8192, 8192 and 3616.
    for (std::size_t done = 0; done < samples.size(); done += samplesAtOnce) {
        const auto count = static_cast<sf_count_t>(std::min(samplesAtOnce, samples.size() - done));
        if (sf_write_float(handle.get(), samples.data() + done, count) != count)
            Throw(ExceptionType::Io, "Cannot encode a sound: {}", sf_strerror(handle.get()));
    }
    // Closing writes out what the encoder still holds, through `Write`, so the bytes are complete
    // only after it.
    handle.reset();
    return std::move(file.Written);
}

} // namespace backline
