#pragma once

#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

/// When the game asks for a rating by itself: at most once in a run, and never after the player has given one. A
/// prompt that falls due during a tutorial waits for it to end.
namespace RatingsPrompt {

void OpenIfEligible();
/// Counts an occasion under that key of the settings store, and opens the prompt at every `threshold`th.
void CountOccasion(const std::string& counterKey, int threshold);

} // namespace RatingsPrompt

/// Nested in a screen that can start the store's own review flow.
class InAppReviewViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    void TriggerReview() const;
};

} // namespace backline
