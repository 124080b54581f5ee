#pragma once

#include "model/user/Building.h"
#include "platform/animation/Tween.h"

namespace backline {

/// Opens and closes what the hub and the world map hold.
struct WorldCheats {
    /// No building at first.
    backline::BuildingId BuildingId{};
    bool IsScrollingEnabled = false;
    int ConcertID = 0;

    void LockBuilding() const;
    void UnLockBuilding() const;
    /// An island that may not scroll is also brought back to its middle.
    void SetEnableOrDisableScrolling();
    /// Submits the score of the concert's first star, as if it had been played.
    void UnlockConcert() const;

private:
    Tween _recentring;
};

} // namespace backline
