#pragma once

#include "model/commands/CmdBase.h"

// When the preferred language's table cannot be had, both make the default language the preferred one.

namespace backline {

/// Replaces the localizer's table with the one that is built into the game.
class LoadBuiltInLocalizationDataCmd : public CmdBase {
public:
    void Execute() override;
};

/// Adds the table that came with the downloaded content.
class LoadLocalizationDataFromBundleCmd : public CmdBase {
public:
    void Execute() override;
};

} // namespace backline
