/*
 * Instantiates stage and song prefabs for the owning object when a bound id arrives. The stage
 * loader replaces the stage it showed before, while the song view only adds.
 */
#include "concert/stage/StageLoader.h"

#include "platform/scene/Resources.h"

namespace backline {

BACKLINE_MEMBERS(StageLoader, StageReferences, _spawnedScene);
BACKLINE_MEMBERS(PerformanceVenueLoadingBinding);
BACKLINE_MEMBERS(PerformanceTrackEventBindingView);

void StageLoader::PropertyUpdated(const int& venueId) {
    if (venueId == 0 || StageReferences.empty())
        return;
    // The empty list was ruled out above, so a stage goes only when another can take its place.
    if (_spawnedScene)
        _spawnedScene->Destroy();
    const auto found = std::ranges::find(StageReferences, venueId, &StageReference::Value);
    const StageReference& stage = found == StageReferences.end() ? StageReferences.front() : *found;
    _spawnedScene = stage.StagePrefab->Instantiate(&Owner());
}

void PerformanceTrackEventBindingView::PropertyUpdated(const int& songId) {
    if (songId > 0)
        Resources::Load<Prefab>(fmt::format("Prefabs/Songs/Song_{}", songId))->Instantiate(&Owner());
}

} // namespace backline
