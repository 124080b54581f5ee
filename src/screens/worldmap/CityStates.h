/*
 * Carry a city's id and unlock order between its forms.
 */
#pragma once

namespace backline {

struct SagaMapNodePerformancesState {
    int NodeId = 1;
    int UnlockOrder = 1;
};

struct OpenStarCollectableChestState {
    int MapNodeId = 1;
    int UnlockOrder = 1;
};

} // namespace backline
