#pragma once

/// The player's two volumes, which sliders and the settings hold from 0 to 100.
namespace backline::Volumes {

/// Makes the stored volumes heard.
void Restore();
/// Each makes the volume heard, and stores its whole part.
void SetMusic(float volume);
void SetEffects(float volume);

constexpr bool IsAudible(float volume) {
    return volume >= 0.01f;
}

} // namespace backline::Volumes
