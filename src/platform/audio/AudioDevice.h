#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace backline {

/// The process's OpenAL output, open for as long as anything holds it.
class AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    static std::shared_ptr<AudioDevice> Acquire();

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Has the loopback device render up to the clock's time. A sound card keeps its own.
    void CatchUp();

    /// Hears what the loopback device renders, as interleaved stereo.
    std::function<void(std::span<const float>)> Listener;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    bool _isLoopback = false;
    std::int64_t _renderedFrames = 0;
};

/// One OpenAL source with its queue of buffers. It plays straight to the speakers.
class AudioSource {
public:
    /// Throws InvalidOperation when the device has no source left.
    AudioSource(int channels, int sampleRate);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts or resumes them all on the same sample.
    static void Play(std::span<AudioSource* const> sources);
    static void Pause(std::span<AudioSource* const> sources);

    /// Stops, back at the start of the queue.
    void Rewind();
    /// Stops and forgets everything queued.
    void Clear();
    void Queue(std::span<const float> samples);
    /// Recycles the buffers that have been played, and answers how many frames they held.
    std::int64_t DropPlayed();
    int QueuedBuffers() const;

    /// Moves within the queue.
    void SetOffset(double seconds);
    /// The point of the queue that is reaching the listener now, in seconds. It lags the mixer by the latency.
    double HeardOffset() const;
    void SetGain(float gain);
    bool IsPlaying() const;
    /// It has played all that was queued.
    bool HasRunOut() const;

private:
    std::shared_ptr<AudioDevice> _device = AudioDevice::Acquire();
    int _channels;
    int _sampleRate;
    unsigned _source = 0;
    std::vector<unsigned> _buffers;
    std::vector<unsigned> _spareBuffers;
};

} // namespace backline
