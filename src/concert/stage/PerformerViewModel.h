/*
 * Holds the observable state of one performer for views to bind to. Whoever placed the performer
 * calls the methods, which either set a property that lasts or fire a trigger for a moment such as
 * an intro, an outro or a new segment.
 */
#pragma once

#include "model/band/Performer.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

// UsageType publishes these as plain integers, 0 for Performance and 1 for Menu, so their order
// matters to whatever is bound to it.
enum class PerformerUsageType { Performance, Menu };

/// One animated performer, on a stage or on a screen.
class PerformerViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    struct Data {
        PerformerUsageType UsageType = PerformerUsageType::Performance;
        PerformerPtr Performer;
    };

    IntProperty Id;
    ObservableProperty<CharacterRole> Role;
    IntProperty UsageType;
    BoolProperty IsSelected;
    BoolProperty IsPaused;
    BoolProperty IsSinging;
    TriggerProperty AbilityActivated;
    TriggerProperty OnPlayIntro;
    TriggerProperty OnPlayOutro;
    TriggerProperty OnNewSegment;

    void Set(const Data& data);

    void ActivateAbility() { AbilityActivated.Set(); }
    void PlayIntro() { OnPlayIntro.Set(); }
    void PlayOutro() { OnPlayOutro.Set(); }
    void NewSegmentStarted() { OnNewSegment.Set(); }
    void SetSingingStatus(bool isSinging);
    /// Only a selected performer shows that they are singing.
    void UpdateSelectionStatus(bool isSelected);
    void SetPausedStatus(bool isPaused) { IsPaused.Set(isPaused); }

private:
    // The last status given to SetSingingStatus, which outlives a deselection.
    bool _singingStatus = false;
};

} // namespace backline
