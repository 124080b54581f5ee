#pragma once

/// Both need the static data, which names the flag's key.
namespace backline::AccountHelper {

/// Whether the ratings prompt may appear: not twice in one run, and never once the player has rated the game.
bool ShowRatingsPrompt();
/// Begins a session of the prompt's: one run from the loading screen.
void ResetRatingsPromptFlag();
/// Counts the sessions begun, so that what one of them held back can tell that it has ended.
int RatingsPromptSession();

} // namespace backline::AccountHelper
