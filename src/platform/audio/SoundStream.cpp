/*
 * Feeds an audio source with decoded chunks. `Cue` empties the queue and fills it to the lower
 * limit, `Refill` holds it there, and `DecodeAhead` raises it to the upper limit one chunk at a
 * time.
 */
#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace backline {
namespace {

// In stereo at 48 kHz this is 4608 frames, or 96 ms; in mono it lasts twice as long.
constexpr std::size_t ChunkSamples = 9216;
// About 0.75 s, enough to ride out a stalled frame, and 2.2 s, enough for a scene to load.
constexpr int FewestChunks = 8;
constexpr int MostChunks = 22;

} // namespace

SoundStream::SoundStream(Media media, bool loops)
    : _decoder(std::move(media)), _source(_decoder.Channels(), _decoder.SampleRate()), _loops(loops) {}

double SoundStream::HeardTime() const {
    return static_cast<double>(_firstQueuedFrame) / _decoder.SampleRate() + _source.HeardOffset();
}

void SoundStream::Cue(double seconds) {
    _source.Clear();
    _firstQueuedFrame = std::llround(seconds * _decoder.SampleRate());
    // Cueing a 4 s loop to 10 s decodes from 2 s, while the frame count stays at 10 s for
    // `HeardTime`.
    _decoder.Seek(_loops ? _firstQueuedFrame % _decoder.Frames() : _firstQueuedFrame);
    _isDecoded = false;
    Refill();
}

void SoundStream::Refill() {
    _firstQueuedFrame += _source.DropPlayed();
    while (!_isDecoded && _source.QueuedBuffers() < FewestChunks)
        QueueChunk();
}

bool SoundStream::DecodeAhead() {
    if (_isDecoded || _source.QueuedBuffers() >= MostChunks)
        return false;
    QueueChunk();
    return true;
}

void SoundStream::QueueChunk() {
    std::array<float, ChunkSamples> chunk;
    auto samples = _decoder.Read(chunk);
    if (samples.empty() && _loops) {
        _decoder.Seek(0);
        samples = _decoder.Read(chunk);
    }
    // Still empty after the rewind, or without a loop, means that nothing more will come.
    _isDecoded = samples.empty();
    if (!_isDecoded)
        _source.Queue(samples);
}

} // namespace backline
