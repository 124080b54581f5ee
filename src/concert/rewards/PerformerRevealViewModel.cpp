/*
 * Presents newly won performers in two linked popups. PerformerRewardViewModel shows the first as
 * a card, and its OnOk passes the ids of the rest to the reveal. PerformerRevealViewModel queues
 * ids in _waiting and shows them one by one, with OnBackButtonClicked as the single step that
 * moves on or finishes.
 */
#include "concert/rewards/PerformerRevealViewModel.h"

#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/SongGenreHelper.h"
#include "platform/base/Log.h"
#include "ui/navigation/WorldMapState.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(PerformerRevealViewModel, PerformerId, AnimatorTrigger, SkipAnimation, ShowBackButton, FirstName,
                 LastName, Figure, Card, TriggerAnimation, OnAnimationComplete, OnBackButtonClicked,
                 OnSkipButtonPressed);
BACKLINE_MEMBERS(PerformerRewardViewModel, PerformerLevel, Rarity, Role, SubGenre, Genre, PerformerId, HeadshotImage,
                 Name, OnOk);
BACKLINE_VIEW(PerformerRevealView, View<PerformerRevealViewModel>);

void PerformerRevealViewModel::Refresh(const UserReadGuard&) {
    // Works on a copy of the state's list, so another refresh starts the reveals again from the
    // first performer.
    _waiting = CurrentState.Performers;
    // The popup covers everything, so it must never be left with nothing to show.
    std::erase_if(_waiting, [](int id) {
        const bool isUnknown = !StaticData::Instance().PerformersById.contains(id);
        if (isUnknown)
            Logger("PerformerRevealViewModel").Error("Cannot reveal the unknown performer {}", id);
        return isUnknown;
    });
    AnimatorTrigger.Set(false);
    SkipAnimation.Set(false);
    // Borrows the button's handler to show the first performer. If no known performer is left, it
    // finishes and closes right away.
    OnBackButtonClicked();
}

void PerformerRevealViewModel::OnBackButtonClicked() {
    if (_waiting.empty()) {
        // The stored callback is emptied before it is called, so entering this handler again
        // during the call cannot run it twice.
        if (const auto callback = std::exchange(CurrentState.RevealCompleteCallback, {}))
            callback();
        return Close();
    }
    const int id = _waiting.front();
    _waiting.pop_front();
    // Hidden until OnAnimationComplete sets it again. Until then the skip button skips the
    // animation instead of moving on.
    ShowBackButton.Set(false);
    // The lookup cannot miss, because Refresh has removed the unknown ids.
    Show(StaticData::Instance().PerformersById.at(id));
}

void PerformerRevealViewModel::OnSkipButtonPressed() {
    // The back button's visibility doubles as the sign that the current reveal has finished.
    if (ShowBackButton.Value())
        OnBackButtonClicked();
    else
        SkipAnimation.Set(true);
}

void PerformerRevealViewModel::Show(const PerformerDescription& performer) {
    FirstName.SetLocalized(performer.FirstNameKey);
    LastName.SetLocalized(performer.LastNameKey);
    Card->Set({performer.Id});
    Figure.Set(std::make_shared<const Performer>(performer.Id, 0));
    // The same performer may come twice in a row.
    PerformerId.Set(performer.Id, true);
}

void PerformerRewardViewModel::Initialize(const UserReadGuard&) {
    if (CurrentState.Performers.empty())
        return Close();
    const PerformerPtr performer = CurrentState.Performers.front();
    // Taking the shown performer off the state leaves exactly those that OnOk hands over: of
    // three, one is shown here and two go to the reveal.
    CurrentState.Performers.pop_front();
    PerformerId.Set(performer->Id());
    Rarity.Set(static_cast<int>(performer->Rarity()));
    Role.Set(static_cast<int>(performer->Role()));
    SubGenre.Set(static_cast<int>(performer->PerformerGenre()));
    Genre.Set(SongGenreHelper::FamilyIndex(performer->PerformerGenre()));
    PerformerLevel.Set(performer->Level());
    HeadshotImage.Set(performer->Id());
    Name.SetLocalized(performer->NameKey());
}

void PerformerRewardViewModel::OnOk() {
    PerformerRevealState others;
    // Only the ids travel on, since the reveal looks up names and looks in the static data.
    std::ranges::transform(CurrentState.Performers, std::back_inserter(others.Performers), &Performer::Id);
    // A single performer has been shown in full by the card, so the player goes straight to the
    // world map.
    if (others.Performers.empty())
        Resolve<ISceneFlow>().TransitTo(GameScene::WorldMap, WorldMapState::AtLastNode());
    else
        Resolve<IPopups>().Open(PopupType::PerformerRevealPopup, others);
    Close();
}

} // namespace backline
