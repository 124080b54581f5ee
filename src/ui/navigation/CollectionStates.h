#pragma once

#include "model/band/Song.h"

#include <deque>
#include <functional>

namespace backline {

struct PerformerRevealState {
    /// Ids, in the order in which they are revealed.
    std::deque<int> Performers;
    /// Called after the last, just before the popup closes. May be empty.
    std::function<void()> RevealCompleteCallback;
};

/// Where a performer's details were opened from.
enum class PerformerLevelUpScene { Inventory, BandSelect };

struct PerformerDetailsState {
    /// The owned performer to show first.
    int Id = 0;
    PerformerLevelUpScene Scene = PerformerLevelUpScene::Inventory;
};

struct SongSacrificeState {
    /// The song to fuse into.
    SongPtr CurrentSong;
};

} // namespace backline
