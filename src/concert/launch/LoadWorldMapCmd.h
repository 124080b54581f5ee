#pragma once

#include "model/commands/CmdBase.h"
#include "ui/navigation/WorldMapState.h"

namespace backline {

/// Changes to the world map, downloading its content first if need be. A failure lifts the curtain again; telling the
/// player is for the caller.
class LoadWorldMapCmd : public CmdBase {
public:
    explicit LoadWorldMapCmd(WorldMapState state) : _state(state) {}
    void Execute() override;

private:
    void Enter();
    void Abandon(const Exception& error);

    WorldMapState _state;
};

} // namespace backline
