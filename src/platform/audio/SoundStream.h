#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundFile.h"

namespace backline {

/// A sound that is decoded a little ahead of where it plays. Times run on through the laps of a loop.
class SoundStream {
public:
    SoundStream(Media media, bool loops);

    AudioSource& Source() { return _source; }
    double Length() const { return static_cast<double>(_decoder.Frames()) / _decoder.SampleRate(); }
    double HeardTime() const;
    bool HasEnded() const { return _isDecoded && _source.QueuedBuffers() == 0; }

    /// Stops, and gets ready to play from there.
    void Cue(double seconds);
    /// Call it every frame: it decodes only what the stream cannot do without.
    void Refill();
    /// Decodes one more chunk; false when the stream is far enough ahead.
    bool DecodeAhead();

private:
    void QueueChunk();

    SoundDecoder _decoder;
    AudioSource _source;
    bool _loops;
    bool _isDecoded = false;
    std::int64_t _firstQueuedFrame = 0;
};

} // namespace backline
