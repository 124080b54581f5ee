/*
 * Presents a group of concerts that differ in difficulty and lets the player switch between them.
 * Initialize builds the buttons, picks a starting concert and plays the group's song. A click on
 * an unlocked button reaches OnDifficultySelected, which stores the choice and marks the form
 * dirty; Refresh then redraws the selection, details and rewards from it.
 */
#include "concert/details/ConcertGroupDetailsViewModel.h"

#include "concert/rewards/RewardsHelper.h"
#include "model/contracts/IAudioProducer.h"
#include "model/user/Inventory.h"
#include "model/user/UserGuards.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(DifficultySelectButtonViewModel, DifficultySummary, IsSelected, LockedState, OnDifficultySelected);
BACKLINE_MEMBERS(ConcertGroupDetailsViewModel, DifficultyButtons, ShowHighScoreTag, ShowFullComboTag,
                 ShowFullPerfectTag);
BACKLINE_VIEW(ConcertGroupDetailsView, View<ConcertGroupDetailsViewModel>);

void DifficultySelectButtonViewModel::Set(const PerformanceSelectButtonData& data) {
    // The button keeps its own copy of the data, since the click handler needs the summary and the
    // callback later.
    _data = data;
    DifficultySummary->Set(data.PerformanceSummary);
    LockedState.Set(data.PerformanceSummary.IsLocked ? 1 : 0);
}

void DifficultySelectButtonViewModel::OnDifficultySelected() {
    // A locked difficulty stays visible, but a click on it does nothing.
    if (!_data.PerformanceSummary.IsLocked)
        _data.ClickCallback(_data.PerformanceSummary);
}

void ConcertGroupDetailsViewModel::Initialize(const UserReadGuard& user) {
    Base::Initialize(user);
    ConcertName.Set(CurrentState.CurrentConcertName);
    LocationName.Set(CurrentState.CurrentLocationName);

    const auto select = Guard([this](const PerformanceSummary& summary) { OnDifficultySelected(summary); });
    std::vector<DifficultySelectButtonViewModel::PerformanceSelectButtonData> buttons;
    for (const auto& summary : SagaMapHelpers::GetPerformanceSummariesForGroup(user, CurrentState.PerformanceGroupId)) {
        // Even a difficulty without a concert gets a button, because Refresh matches a button's
        // position to the difficulty's number.
        buttons.push_back({summary, select});
        // A difficulty that the group lacks has no concert, and gives way to the next.
        if (_selected.PerformanceId == 0)
            _selected = summary;
    }
    DifficultyButtons.Set(buttons);

    // A group without a song id opens without starting a preview.
    if (const auto songId = SagaMapHelpers::GetSongIdForGroup(CurrentState.PerformanceGroupId))
        _preview.Play(*songId);
}

void ConcertGroupDetailsViewModel::Refresh(const UserReadGuard& user) {
    for (int i = 0; i < DifficultyButtons.Count(); ++i)
        DifficultyButtons[i]->SetSelectedState(i == static_cast<int>(_selected.Difficulty));
    // Unlike a form for one concert, this one can change its concert while open, so the visit is
    // announced with the refresh that shows it.
    AnnounceVisit(user, _selected.PerformanceId);

    const std::string& chest = ShowConcert(_selected.PerformanceId).PreviewChestItemId;
    auto rewards = RewardsHelper::ToViewModel(user.Inventory().ChestContentByItemId(chest));
    // The chest's currencies are listed apart from its other contents and go after them.
    std::ranges::copy(RewardsHelper::ToCurrencyEmptyViewModel(user.Inventory().ChestCurrencyByItemId(chest)),
                      std::back_inserter(rewards));
    Rewards.Set(rewards);
}

void ConcertGroupDetailsViewModel::OnDifficultySelected(const PerformanceSummary& summary) {
    // The exchange stores the new choice and compares the old one with it, so clicking the
    // selected difficulty again causes no refresh and no second announcement.
    if (std::exchange(_selected, summary) != summary)
        MarkAsDirty();
}

void ConcertGroupDetailsViewModel::StopMusic() {
    Resolve<IAudioProducer>().StopAllSongs();
    _preview.Stop();
}

} // namespace backline
