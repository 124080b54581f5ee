#pragma once

namespace backline {

enum class MusicEventType { Beat, Bar };

/// Published on the message broker at each beat and bar of the playing song.
struct MusicEventMessage {
    MusicEventType Type = MusicEventType::Beat;
    /// Milliseconds into the song; 0 for a bar.
    int CurrentPosition = 0;
};

} // namespace backline
