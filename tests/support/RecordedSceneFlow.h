#pragma once

#include "model/contracts/Navigation.h"

namespace backline {

/// Changes no scene, and keeps what it was last asked for.
struct RecordedSceneFlow : ISceneFlow {
    void TransitTo(GameScene, std::any state) override { State = std::move(state); }
    void LoadStartingScene(LoginMethod) override {}
    bool TransitInProgress() const override { return false; }
    void ActivateFade() override { CurtainIsDown = true; }
    void DeactivateFade() override { CurtainIsDown = false; }

    std::any State;
    bool CurtainIsDown = false;
};

} // namespace backline
