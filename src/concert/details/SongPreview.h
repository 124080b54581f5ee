#pragma once

#include "platform/reactive/Observable.h"

namespace backline {

class AudioEvent;

/// Loops a song's preview from when it has loaded until it is stopped. One that cannot be loaded stays silent.
class SongPreview {
public:
    void Play(int songId);
    /// Also calls off one that is still loading. Safe to repeat.
    void Stop();

private:
    Lifetime _loading;
    /// Held from `Play` to `Stop`.
    std::shared_ptr<AudioEvent> _stopEvent;
};

} // namespace backline
