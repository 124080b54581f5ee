/*
 * Fills a performer's view model from its data and keeps the singing display in step with the
 * selection.
 */
#include "concert/stage/PerformerViewModel.h"

#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(PerformerViewModel, Id, Role, UsageType, IsSelected, IsPaused, IsSinging, AbilityActivated,
                 OnPlayIntro, OnPlayOutro, OnNewSegment, ActivateAbility, PlayIntro, PlayOutro, NewSegmentStarted,
                 SetSingingStatus, UpdateSelectionStatus, SetPausedStatus);

/// Shows a view model that belongs to whoever placed the performer.
class PerformerView final : public ItemView {
    BACKLINE_TYPE(ItemView);

public:
    const TypeInfo* ViewModelType() const override { return &PerformerViewModel::StaticTypeInfo(); }
};
BACKLINE_MEMBERS(PerformerView);

void PerformerViewModel::Set(const Data& data) {
    UsageType.Set(static_cast<int>(data.UsageType));
    // The performer is read without a check, so the data must hold one.
    Id.Set(data.Performer->Id());
    Role.Set(data.Performer->Role());
}

void PerformerViewModel::SetSingingStatus(bool isSinging) {
    // The status is remembered apart from the property, so that a selection change can bring it
    // back: a singer who is deselected stops showing it, and shows it again when reselected.
    _singingStatus = isSinging;
    IsSinging.Set(isSinging);
}

void PerformerViewModel::UpdateSelectionStatus(bool isSelected) {
    IsSelected.Set(isSelected);
    IsSinging.Set(isSelected && _singingStatus);
}

} // namespace backline
