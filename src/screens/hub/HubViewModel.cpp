/*
 * Drives the main menu: it keeps the badges and tutorial flags in step with the player's data and
 * opens the other screens. Initialize does the work of entering the hub once, such as the version
 * check; Subscribe names the changes that matter, and Refresh recomputes the flags from the user
 * data whenever one of them occurs. The version check answers through callbacks, and the ratings
 * prompt waits for its outcome. Changes to player data are put off to a later frame or to a
 * dialog's callback, and not made while the data is being read.
 */
#include "screens/hub/HubViewModel.h"

#include "backend/content/BundleCmds.h"
#include "concert/launch/LoadWorldMapCmd.h"
#include "core/settings/ClientVersionHelper.h"
#include "model/band/PerformerShardHelpers.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/loading/TitleDataCmds.h"
#include "model/services/ServerService.h"
#include "model/tutorial/TutorialCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Billing.h"
#include "model/user/Building.h"
#include "model/user/Collectables.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "platform/base/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Application.h"
#include "screens/battles/BattlePrizes.h"
#include "screens/collectables/CollectableViewModels.h"
#include "screens/inventory/InventoryViewModel.h"
#include "screens/shop/StarterPack.h"
#include "ui/ratings/RatingsPrompt.h"
#include "ui/tutorial/TutorialRules.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"HubViewModel"};

std::string ToText(const VersionTuple& version) {
    return fmt::format("({}, {}, {})", version.Major, version.Minor, version.Patch);
}

// Offers a restart as the only way on, and the restart logs in by device id. Used when the world
// map fails to load.
void ShowError(const Exception& error) {
    ErrorReceived::Send(ErrorType::GameEvent, error, DialogButtons::Restart,
                        [](DialogButtons) { RequestRestart::Send(LoginMethod::DeviceId); });
}

// Counts this visit to the hub towards the ratings prompt, with the key and the threshold settings
// taken from the static data.
void CheckRatingsPrompt() {
    const auto& settings = StaticData::Instance().GeneralSettings;
    RatingsPrompt::CountOccasion(settings.RPBootTimesKey, settings.RatingsPromptBootTimes);
}

void OnRequiredVersionLoaded(const LoadTitleDataKeyCmd& cmd) {
    const auto required = ClientVersionHelper::GetVersionTupleFromString(cmd.TitleDataObject);
    const auto current = ClientVersionHelper::GetCurrentVersionAsTuple();
    Log.Info(Format("Client version is {0}, required client version is {1}, update required: {2}", ToText(current),
                    ToText(required), required > current));
    // An equal version is recent enough: (1, 4, 0) against a required (1, 4, 0) goes straight to
    // the ratings prompt.
    if (required <= current)
        return CheckRatingsPrompt();
    // The notice has only an OK button, and closing it leads on to the ratings prompt, so an older
    // client is told about the update but not kept out. Waiting for the answer keeps the prompt
    // from appearing on top of the notice.
    Resolve<IDialog>().Show(Localize("PU_UpdateClient_Title"), Localize("PU_UpdateClient_Content"), DialogButtons::OK,
                            [](DialogButtons) { CheckRatingsPrompt(); });
}

} // namespace

BACKLINE_MEMBERS(HubViewModel, Env, PlayerID, UnlockedBuildingId, PerformerReadyForUpgrade, HasCollectableUpdate,
                 IsTutorialActive, IsFormActive, ShowStarterPack, IsUpgradeTutorialDue, IsGachaTutorialDue,
                 FirstConcertTutorial, SecondConcertTutorial, PerformerUpgradeTutorial, GachaFTUETutorial, IsDeveloper,
                 OpenDevPopup, OpenInventory, OpenPerformersScreen, OpenSongsScreen, OpenCollectables, OpenGachaStore,
                 OpenBank, OpenBattleOfTheBands, OpenSettingMenuPopup, OpenWorldMap, ShowStarterPackOffer, AssetsLoaded,
                 ShowDialogue);
BACKLINE_VIEW(HubView, SceneView<HubViewModel>);

bool HubViewModel::IsDeveloper() const {
    return Application::IsDeveloperMode();
}

void HubViewModel::OpenInventory() const {
    Resolve<IForms>().Open(FormType::InventoryForm, InventoryState{.TabIndex = 0, .SomeText = "Text from state"});
}

void HubViewModel::OpenSettingMenuPopup() const {
    Resolve<IPopups>().Open(PopupType::SettingMenuPopup);
}

void HubViewModel::OpenWorldMap() const {
    // The map is loaded by a command and not opened as a form, so a failure can come later; it is
    // then reported through ShowError.
    MakeCmd<LoadWorldMapCmd>(WorldMapState::AtLastNode())->IfError(ShowError).Execute();
}

void HubViewModel::ShowStarterPackOffer() const {
    StarterPack::ShowOffer(AppModel::ReadUser());
}

void HubViewModel::AssetsLoaded() {
    Resolve<ISceneFlow>().DeactivateFade();
    // Takes the form out of the state as it is read, so a second call does not open it again. The
    // fade is lifted first, and with no form requested the hub is simply shown.
    if (const auto form = std::exchange(CurrentState.TargetFormToOpen, std::nullopt))
        Open(*form);
    MarkAsDirty();
}

void HubViewModel::ShowDialogue() const {
    // The name is found by the building's number: an UnlockedBuildingId of 3 looks up
    // "buildingId-3".
    const std::string building = Localize(fmt::format("buildingId-{}", UnlockedBuildingId.Value()));
    Resolve<IDialog>().Show(Localize("buildingUnlockTitle"), Localize("buildingUnlockContent") + building,
                            DialogButtons::OK,
                            [](DialogButtons) { AppModel::WriteUser().Building().DequeueUnlockedBuilding(); });
}

void HubViewModel::CheckPerformerUpgradeTutorialReady(const UserReadGuard& user) {
    const auto& tutorials = user.Tutorial();
    // All three conditions matter: tutorials are switched on, the second concert is done and the
    // upgrade is still to come. Once the upgrade is completed, entering the hub no longer writes
    // anything.
    if (tutorials.IsEnabled && tutorials.IsCompleted(TutorialName::SecondConcert) &&
        !tutorials.IsCompleted(TutorialName::PerformerUpgrade)) {
        // It writes the player data, which the caller is still reading.
        Scheduler::NextFrame([] { RunCmd<MarkTutorialAsCompleteCmd>(TutorialName::SecondConcertHandOff); }).Detach();
    }
}

void HubViewModel::Initialize(const UserReadGuard& user) {
    const auto& server = Resolve<IServerService>();
    // The server is asked for these two only in developer mode; otherwise both are set to an empty
    // text.
    Env.Set(IsDeveloper() ? server.GetServerEnvName() : "");
    PlayerID.Set(IsDeveloper() ? server.GetPlayerID() : "");
    RunCmd<DownloadMissingAudioBundlesCmd>(user);
    CheckPerformerUpgradeTutorialReady(user);
    CheckClientVersion();
    BattlePrizes::QueueAnnouncements(user);
}

void HubViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Building().ObserveProperties());
    // Narrowed to the performers, so that other inventory changes do not refresh the hub through
    // this subscription.
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::Performers));
    Subscriber.Enable(user.Tutorial().ObserveProperties());
    Subscriber.Enable(user.Billing().ObserveProperties());
    Subscriber.Enable(user.Collectables().BreadcrumbUpdated);
    // The starter pack's offer waits for the hub to be uncovered.
    for (const Event<>* closed :
         {&Resolve<IForms>().FormClosedEvent, &Resolve<IPopups>().PopupClosedEvent,
          &Resolve<IErrors>().ErrorClosedEvent, &Resolve<IMultiCharacterDialogs>().DialogClosedEvent})
        Disposable += closed->Subscribe([this] { MarkAsDirty(); });
}

void HubViewModel::Refresh(const UserReadGuard& user) {
    const auto& buildings = user.Building();
    IsTutorialActive.Set(user.Tutorial().IsArmed(TutorialName::FirstConcert));
    IsUpgradeTutorialDue.Set(TutorialRules::IsUpgradeDue(user));
    IsGachaTutorialDue.Set(TutorialRules::IsGachaDue(user));
    // The view receives a plain number, with 0 for an empty queue, so the queue is asked before
    // its building is read.
    UnlockedBuildingId.Set(buildings.IsThereUnlockedBuilding() ? static_cast<int>(buildings.GetUnlockedBuilding()) : 0);
    PerformerReadyForUpgrade.Set(PerformerShardHelpers::CanAnyPerformerLevelUp(user.Inventory()));
    HasCollectableUpdate.Set(HasUnseenCollectablePiece(user));
    ShowStarterPack.Set(user.Billing().StarterPackIsAvailable());
    // Reached on every refresh while the pack is available, not just on entering the hub, which is
    // why the closing events above lead here.
    if (ShowStarterPack.Value())
        StarterPack::OfferOnce(user);
}

void HubViewModel::Open(FormType form) {
    Resolve<IForms>().Open(form);
}

void HubViewModel::CheckClientVersion() {
    // A failure to load the required version is only logged: no notice appears, and this visit is
    // not counted towards the ratings prompt, since that happens only on the path of success.
    MakeCmd<LoadTitleDataKeyCmd>("RequiredClientVersion")
        ->IfOk<LoadTitleDataKeyCmd>(Guard(OnRequiredVersionLoaded))
        .IfError([](const Exception& error) { Log.Error(error.ToString(), error); })
        .Execute();
}

} // namespace backline
