/*
 * Fills a performer's button from its data and changes its selection mode. Both paths switch the
 * hint off, so `SetHintStatus(true)` has to come after them to last.
 */
#include "concert/graphs/PerformerButtonViewModel.h"

#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(PerformerButtonViewModel, Curve, SelectionStatus, EnableHint, FlashbackConcertTutorial, ButtonPressed);
BACKLINE_VIEW(PerformerButtonView, ItemView);

void PerformerButtonViewModel::Set(const Data& data) {
    _id = data.Id;
    _pressed = data.Pressed;
    Curve.Set(data.Curve);
    EnableHint.Set(false);
}

void PerformerButtonViewModel::SetSelectionMode(GraphButtonSelectionMode mode) {
    SelectionStatus.Set(mode);
    EnableHint.Set(false);
}

} // namespace backline
