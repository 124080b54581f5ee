#pragma once

#include "model/data/Enums.h"
#include "platform/scene/Prefab.h"
#include "ui/bindings/images/PrefabBindings.h"

namespace backline {

struct StageReference {
    /// A venue's id.
    int Value = 0;
    std::shared_ptr<Prefab> StagePrefab;

    void MapFields(FieldMap& fields) { fields("Value", Value)("StagePrefab", StagePrefab); }
};

/// Shows the stage of the bound venue, or the first of its list for an unknown one. Venue 0 changes nothing.
class StageLoader : public PropertyBinding<int> {
    BACKLINE_TYPE(PropertyBinding<int>);

public:
    std::vector<StageReference> StageReferences;

private:
    void PropertyUpdated(const int& venueId) override;

    /// A template may start it off with a stage of its own, which is then venue 0's.
    Handle<Object> _spawnedScene;
};

/// Adds the stage that is named after the bound venue.
class PerformanceVenueLoadingBinding : public EnumAssetBinding<PerformanceVenueType> {
    BACKLINE_TYPE(OneWayBinding);

private:
    std::string_view PathToFolder() const override { return "Prefabs/Performance/Stages"; }
};

/// Adds the template with the bound song's own stage events.
class PerformanceTrackEventBindingView : public PropertyBinding<int> {
    BACKLINE_TYPE(PropertyBinding<int>);

private:
    void PropertyUpdated(const int& songId) override;
};

} // namespace backline
