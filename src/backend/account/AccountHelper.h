#pragma once

/// Both need the static data, which names the flag's key.
namespace backline::AccountHelper {

/// Whether the ratings prompt may appear: not twice in one run, and never once the player has rated the game.
bool ShowRatingsPrompt();
void ResetRatingsPromptFlag();

} // namespace backline::AccountHelper
