#pragma once

namespace backline {

class Pack;

/// Turns content/texts into each language's built-in and downloaded table, and declares the keys to the checks.
void PackTexts(Pack& pack);

} // namespace backline
