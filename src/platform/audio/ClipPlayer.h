#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Playhead.h"
#include "platform/audio/SoundFile.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace backline {

/// A whole sound, decoded.
struct Clip {
    std::string Name;
    int Channels = 2;
    int SampleRate = 44100;
    std::vector<float> Samples; ///< Interleaved, from -1 to 1.

    /// Throws Format.
    static Clip Decode(Media media);
    /// A WAV, MP3 or Ogg file; or a song's sound package, as it is heard with its default lead. Throws Io or Format.
    static Clip Load(const std::filesystem::path& file);

    float Length() const { return static_cast<float>(Samples.size() / Channels) / static_cast<float>(SampleRate); }
};

/// Plays one clip at a time, from anywhere in it. At the clip's end it stops and is back at the start.
class ClipPlayer {
public:
    /// The clip that it has already changes nothing; another, or none, stops it.
    void SetClip(std::shared_ptr<const Clip> clip);

    /// Plays on from `Time`.
    void Play();
    void Pause();
    bool IsPlaying() const;

    /// Seconds into the clip that are being heard.
    float Time() const;
    void Seek(float seconds);

    void SetVolume(float volume);
    void SetMuted(bool isMuted);

private:
    void Start();
    void ApplyGain();

    std::shared_ptr<AudioDevice> _device = AudioDevice::Acquire();
    std::shared_ptr<const Clip> _clip;
    std::optional<AudioSource> _source;
    mutable Playhead _playhead;
    float _startTime = 0; ///< Where it was paused, or where it last started from.
    bool _isStarted = false;
    float _volume = 1;
    bool _isMuted = false;
};

} // namespace backline
