/*
 * Opens a sound card or, with a stepped clock or no card, a loopback device that renders only when
 * CatchUp is called, up to the clock's time. Sources share the open device and play float samples
 * from a queue of OpenAL buffers. A buffer goes from the spare list to the queue in Queue, and
 * comes back through DropPlayed or Clear.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace backline {
namespace {

constexpr Logger Log{"AudioDevice"};

// The limiter guards speakers; off line it would only cost time and delay the samples.
constexpr std::array LoopbackAttributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,           ALC_FREQUENCY,   AudioDevice::LoopbackRate,
                                           ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};

std::int64_t ClockFrames() {
    return std::llround(Clock::Time() * AudioDevice::LoopbackRate);
}

int SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

// The context is declared after the device so that it is destroyed first, as OpenAL wants a
// device's contexts gone before it closes.
struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> Context{nullptr, alcDestroyContext};

    bool Open(ALCdevice* device, const ALCint* attributes) {
        Device.reset(device);
        Context.reset(device ? alcCreateContext(device, attributes) : nullptr);
        return Context && alcMakeContextCurrent(Context.get());
    }
};

std::shared_ptr<AudioDevice> AudioDevice::Acquire() {
    // A weak pointer does not keep the device open: it closes with its last holder, and the next
    // call opens another.
    static std::weak_ptr<AudioDevice> open;
    auto device = open.lock();
    if (!device)
        open = device = std::make_shared<AudioDevice>();
    return device;
}

// Counting starts at the present frame, so the first CatchUp does not render the time before the
// device was opened.
AudioDevice::AudioDevice() : _handles(std::make_unique<Handles>()), _renderedFrames(ClockFrames()) {
    if (!Clock::IsStepped()) {
        if (_handles->Open(alcOpenDevice(nullptr), nullptr))
            return;
        Log.Warn("There is no sound card, so the game is silent");
    }
    _isLoopback = true;
    if (!_handles->Open(alcLoopbackOpenDeviceSOFT(nullptr), LoopbackAttributes.data()))
        Throw(ExceptionType::InvalidOperation, "OpenAL has no loopback device");
}

AudioDevice::~AudioDevice() {
    // This runs before the handles are destroyed, so the context is no longer current when it
    // goes.
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::CatchUp() {
    if (!_isLoopback)
        return;
    constexpr std::int64_t BlockFrames = 1024;
    std::array<float, BlockFrames * 2> block;
    // The clock is read once, so the loop has a fixed end. A step of 0.1 seconds is 4410 frames:
    // four full blocks and one of 314.
    for (const std::int64_t now = ClockFrames(); _renderedFrames < now;) {
        const std::int64_t frames = std::min(BlockFrames, now - _renderedFrames);
        alcRenderSamplesSOFT(_handles->Device.get(), block.data(), static_cast<ALCsizei>(frames));
        _renderedFrames += frames;
        if (Listener)
            Listener(std::span(block).first(frames * 2));
    }
}

AudioSource::AudioSource(int channels, int sampleRate) : _channels(channels), _sampleRate(sampleRate) {
    // Clears any older error, so that the check below sees only what alGenSources did.
    alGetError();
    alGenSources(1, &_source);
    if (alGetError() != AL_NO_ERROR)
        Throw(ExceptionType::InvalidOperation, "Too many sounds are playing");
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // So that a short sound allocates when it starts, and not again in each frame in which a buffer is played.
    constexpr std::size_t UsualBuffers = 16;
    _buffers.reserve(UsualBuffers);
    _spareBuffers.reserve(UsualBuffers);
}

AudioSource::~AudioSource() {
    // The source goes first because OpenAL does not delete buffers that are still attached to one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void AudioSource::Play(std::span<AudioSource* const> sources) {
    std::vector<ALuint> names;
    for (const AudioSource* source : sources) {
        // Playing a source that is already playing would rewind it.
        if (!source->IsPlaying())
            names.push_back(source->_source);
    }
    alSourcePlayv(static_cast<ALsizei>(names.size()), names.data());
}

void AudioSource::Pause(std::span<AudioSource* const> sources) {
    std::vector<ALuint> names;
    for (const AudioSource* source : sources)
        names.push_back(source->_source);
    alSourcePausev(static_cast<ALsizei>(names.size()), names.data());
}

void AudioSource::Rewind() {
    alSourceRewind(_source);
}

void AudioSource::Clear() {
    // OpenAL does not let go of the queue of a playing source, so it is stopped before its buffers
    // are detached.
    Rewind();
    alSourcei(_source, AL_BUFFER, AL_NONE);
    _spareBuffers = _buffers;
}

void AudioSource::Queue(std::span<const float> samples) {
    // `_buffers` keeps the name of each buffer made, queued or spare, for the destructor. A new
    // one is made only when none is spare.
    if (_spareBuffers.empty()) {
        alGenBuffers(1, &_buffers.emplace_back());
        _spareBuffers.push_back(_buffers.back());
    }
    const ALuint buffer = _spareBuffers.back();
    _spareBuffers.pop_back();
    const ALenum format = _channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), _sampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

std::int64_t AudioSource::DropPlayed() {
    std::int64_t frames = 0;
    for (int played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        // The new last element receives the name of the unqueued buffer. In stereo, 8192 bytes of
        // it count as 1024 frames.
        alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());
        ALint length = 0;
        alGetBufferi(_spareBuffers.back(), AL_SIZE, &length);
        frames += length / (_channels * static_cast<int>(sizeof(float)));
    }
    return frames;
}

int AudioSource::QueuedBuffers() const {
    return static_cast<int>(_buffers.size() - _spareBuffers.size());
}

void AudioSource::SetOffset(double seconds) {
    alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(seconds * _sampleRate));
}

double AudioSource::HeardOffset() const {
    std::array<ALdouble, 2> offsetAndLatency{};
    alGetSourcedvSOFT(_source, AL_SEC_OFFSET_LATENCY_SOFT, offsetAndLatency.data());
    // Just after a start this can be negative: 0.01 seconds mixed with a latency of 0.03 gives
    // -0.02. A source that is not playing reports its bare offset.
    return offsetAndLatency[0] - (IsPlaying() ? offsetAndLatency[1] : 0);
}

void AudioSource::SetGain(float gain) {
    alSourcef(_source, AL_GAIN, gain);
}

bool AudioSource::IsPlaying() const {
    return SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING;
}

bool AudioSource::HasRunOut() const {
    // A rewound source is in the initial state and a paused one in the paused state, so neither
    // counts as run out.
    return SourceValue(_source, AL_SOURCE_STATE) == AL_STOPPED;
}

} // namespace backline
