#pragma once

#include "model/data/Enums.h"
#include "platform/scene/Prefab.h"

namespace backline {

/// The stage of each venue, for scenes that share one list.
class StageSettings : public Asset {
    BACKLINE_TYPE(Asset);

public:
    struct Placement {
        int VenueId = 0;
        std::shared_ptr<Prefab> StgPrefab;

        void MapFields(FieldMap& fields) { fields("VenueId", VenueId)("StgPrefab", StgPrefab); }
    };

    std::vector<Placement> StagePlacementSettings;
};

struct PerformerPrefab {
    CharacterRole Role = CharacterRole::Vocals;
    std::shared_ptr<backline::Prefab> Prefab;

    void MapFields(FieldMap& fields) { fields("Role", Role)("Prefab", Prefab); }
};

/// A template for each role.
class PerformerAssetsMap : public Asset {
    BACKLINE_TYPE(Asset);

public:
    std::vector<PerformerPrefab> Performers;
};

} // namespace backline
