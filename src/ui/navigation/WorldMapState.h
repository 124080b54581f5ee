#pragma once

#include "model/data/SagaMapData.h"

#include <functional>

namespace backline {

/// Whether the globe turns to the city, or is set straight onto it.
enum class MapEntryMode { Animate, Snap };

struct WorldMapState {
    /// The city's id; -1 is the one that was last shown.
    int MapNodeIndex = -1;
    MapEntryMode EntryMode = MapEntryMode::Animate;

    /// Turns to the city that was last shown.
    static WorldMapState AtLastNode();
};

/// A city's place in the order of unlocking.
enum class NodeOrderState { None, First, Last };

/// What a city's view model is filled from.
struct NodeData {
    SagaMapNode Node;
    /// Takes positions in the map's list of cities.
    std::function<void(int oldPosition, int newPosition)> ChangeNode;
    /// Turns the globe to this city.
    std::function<void()> NodeSelectedCallback;
    NodeOrderState NodeOrder = NodeOrderState::None;
};

} // namespace backline
