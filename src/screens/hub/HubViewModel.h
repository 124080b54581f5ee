#pragma once

#include "ui/navigation/SceneStates.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// The main menu: the ways to every other screen, and the badges that say where there is something new.
class HubViewModel : public ViewModelWithState<HubState> {
    BACKLINE_TYPE(ViewModelBase);

public:
    /// Both are empty for players.
    StringProperty Env;
    StringProperty PlayerID;
    /// A building whose unlocking is yet to be announced, or 0.
    IntProperty UnlockedBuildingId;
    BoolProperty PerformerReadyForUpgrade;
    BoolProperty HasCollectableUpdate;
    BoolProperty IsTutorialActive;
    BoolProperty IsFormActive;
    BoolProperty ShowStarterPack;
    BoolProperty IsUpgradeTutorialDue;
    BoolProperty IsGachaTutorialDue;
    std::shared_ptr<TutorialViewModel> FirstConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> PerformerUpgradeTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> GachaFTUETutorial = MakeViewModel<TutorialViewModel>();

    bool IsDeveloper() const;

    void OpenDevPopup() const { Open(FormType::DevPopup); }
    void OpenPerformersScreen() const { Open(FormType::PerformersCollectionForm); }
    void OpenSongsScreen() const { Open(FormType::SongsCollectionForm); }
    void OpenCollectables() const { Open(FormType::CollectablesCollectionForm); }
    void OpenGachaStore() const { Open(FormType::GachaStoreForm); }
    void OpenBank() const { Open(FormType::BankForm); }
    void OpenBattleOfTheBands() const { Open(FormType::BattleOfTheBandsHubForm); }
    void OpenInventory() const;
    void OpenSettingMenuPopup() const;
    void ShowStarterPackOffer() const;
    void OpenWorldMap() const;
    /// The scene's content is there, so the curtain can go up.
    void AssetsLoaded();
    /// Announces the unlocked building.
    void ShowDialogue() const;
    /// Ends the hand-off from the second concert, which the performer upgrade's tutorial waits for.
    static void CheckPerformerUpgradeTutorialReady(const UserReadGuard& user);

protected:
    void Initialize(const UserReadGuard& user) override;
    void Subscribe(const UserReadGuard& user) override;
    void Refresh(const UserReadGuard& user) override;

private:
    static void Open(FormType form);

    void CheckClientVersion();
};

} // namespace backline
