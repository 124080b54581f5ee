#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace backline {

/// The bytes of a sound file, and whatever keeps them alive.
struct Media {
    std::shared_ptr<const void> Owner;
    std::string_view Bytes;

    static Media Own(std::string bytes);
};

/// Reads a mono or stereo WAV, MP3 or Ogg file in memory.
class SoundDecoder {
public:
    /// Throws Format for anything else.
    explicit SoundDecoder(Media media);
    ~SoundDecoder();

    int Channels() const;
    int SampleRate() const;
    std::int64_t Frames() const;

    /// Past the end, nothing is left to read.
    void Seek(std::int64_t frame);
    /// Fills `samples` with whole interleaved frames, and answers the part that it filled.
    std::span<float> Read(std::span<float> samples);

private:
    struct State;

    std::unique_ptr<State> _state;
};

enum class SoundFormat { Wave, Vorbis };

/// A sound file of interleaved stereo samples.
std::string EncodeSound(std::span<const float> samples, int sampleRate, SoundFormat format);

} // namespace backline
