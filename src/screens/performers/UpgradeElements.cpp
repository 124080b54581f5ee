/*
 * Fills the view models of single upgrade animations and passes on the news that one has ended.
 * Each setter goes through `Reset` first, which stores the callback that `AnimationDone` later
 * calls.
 */
#include "screens/performers/UpgradeElements.h"

#include "concert/cards/GenreFilter.h"
#include "model/rules/SongGenreHelper.h"

namespace backline {

BACKLINE_MEMBERS(PerformerUpgradeElementBaseViewModel, PlayTimeline, AlphaReset, StopTimeline, AnimationDone,
                 SkipAnimation);
BACKLINE_MEMBERS(PerformerStatUpgradeViewModel, StatNumber, StatType);
BACKLINE_MEMBERS(PerformerGenreElementViewModel, GenreFamily, Genre, GenreName);
BACKLINE_MEMBERS(PerformerGenreUnlockViewModel, Quality);
BACKLINE_MEMBERS(PerformerGenreUpgradeViewModel, OldQuality, NewQuality);
BACKLINE_MEMBERS(PerformerSlotUnlockViewModel, Quality, SlotOneState, SlotTwoState, SlotThreeState, SlotFourState);

void PerformerUpgradeElementBaseViewModel::AnimationDone() const {
    // The callback is optional, and calling an empty `std::function` would throw.
    if (_animationComplete)
        _animationComplete();
}

void PerformerUpgradeElementBaseViewModel::Reset(std::function<void()> animationComplete) {
    AlphaReset.Set(true);
    // Replaces the callback of the previous use, so a reused element reports to its latest owner.
    _animationComplete = std::move(animationComplete);
}

void PerformerStatUpgradeViewModel::Set(const StatUpgradeData& data) {
    Reset(data.AnimationCompleteCallback);
    StatNumber.Set(data.Number);
    StatType.Set(static_cast<int>(data.Type));
}

void PerformerGenreElementViewModel::Show(const PerformerGenreUpgradeData& data, std::string_view eventKey) {
    Reset(data.AnimationCompleteCallback);
    GenreFamily.Set(SongGenreHelper::FamilyIndex(data.Genre));
    Genre.Set(static_cast<int>(data.Genre));
    // Joins the genre's name and the localized event with a space; the subclasses differ only in
    // the key they pass.
    GenreName.Set(SubGenreName(data.Genre) + " " + Localize(eventKey));
}

} // namespace backline
