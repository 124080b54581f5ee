#pragma once

#include "model/commands/CmdBase.h"

namespace backline {

/// Makes one revision of the static data current: from the device's cache if that is the one it holds, else from the
/// backend.
class LoadOverrideStaticDataCmd : public CmdBase {
public:
    explicit LoadOverrideStaticDataCmd(int revision) : _revision(revision) {}

    void Execute() override;

private:
    bool TryInitFromCache() const;

    int _revision;
};

/// Loads the revision that the login's manifest names for this version of the game.
class LoadStaticDataCmd : public CmdBase {
public:
    void Execute() override;
};

/// The start-up's step: the revision that the build forces, if any and if it loads; else the manifest's.
class LoadStaticDataCombinedCmd : public CmdBase {
public:
    void Execute() override;
};

} // namespace backline
