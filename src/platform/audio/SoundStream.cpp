#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace backline {
namespace {

constexpr std::size_t ChunkSamples = 4096;
// About 0.75 s, enough to ride out a stalled frame, and 2.2 s, enough for a scene to load.
constexpr int FewestChunks = 16;
constexpr int MostChunks = 48;

} // namespace

SoundStream::SoundStream(Media media, bool loops)
    : _decoder(std::move(media)), _source(_decoder.Channels(), _decoder.SampleRate()), _loops(loops) {}

double SoundStream::HeardTime() const {
    return static_cast<double>(_firstQueuedFrame) / _decoder.SampleRate() + _source.HeardOffset();
}

void SoundStream::Cue(double seconds) {
    _source.Clear();
    _firstQueuedFrame = std::llround(seconds * _decoder.SampleRate());
    _decoder.Seek(_loops ? _firstQueuedFrame % _decoder.Frames() : _firstQueuedFrame);
    _isDecoded = false;
    Refill();
}

void SoundStream::Refill() {
    _firstQueuedFrame += _source.DropPlayed();
    // Beyond the minimum it gains one chunk a frame, so that no frame decodes much.
    const int wanted = std::clamp(_source.QueuedBuffers() + 1, FewestChunks, MostChunks);
    while (!_isDecoded && _source.QueuedBuffers() < wanted)
        QueueChunk();
}

void SoundStream::QueueChunk() {
    std::array<float, ChunkSamples> chunk;
    auto samples = _decoder.Read(chunk);
    if (samples.empty() && _loops) {
        _decoder.Seek(0);
        samples = _decoder.Read(chunk);
    }
    _isDecoded = samples.empty();
    if (!_isDecoded)
        _source.Queue(samples);
}

} // namespace backline
