/*
 * Fills the debug panel with named categories, binding each option to a value it can show and
 * change and each button to an action. Most options and buttons work on process-wide objects
 * reached through `RunGlobal`, so what is typed into an option is what the next press of a related
 * button reads. Services are resolved inside the actions, at the press and not at the listing.
 * `Register` runs the `List` functions once and only then creates the panel.
 */
#include "tools/debug/DevMenuSrOptions.h"

#include "backend/account/SwitchServerEnvCmd.h"
#include "core/services/StoreHelper.h"
#include "core/settings/Const.h"
#include "model/contracts/IAudioProducer.h"
#include "model/contracts/Messages.h"
#include "model/contracts/Navigation.h"
#include "model/narrative/QueueItems.h"
#include "platform/base/Global.h"
#include "platform/base/ServiceContainer.h"
#include "platform/input/Fingers.h"
#include "platform/scene/Application.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/sdk/debug/DebugOptions.h"
#include "tools/debug/options/AudioTests.h"
#include "tools/debug/options/CollectionCheats.h"
#include "tools/debug/options/ConcertCheats.h"
#include "tools/debug/options/DebugLog.h"
#include "tools/debug/options/DeviceTools.h"
#include "tools/debug/options/ServiceTests.h"
#include "tools/debug/options/StoryCheats.h"
#include "tools/debug/options/WorldCheats.h"
#include "tools/editor/link/EditorLinkOptions.h"

namespace backline::DevMenuSrOptions {
namespace {

using Action = std::function<void()>;
using DebugOptions::Category;

/// An operation of the process's one object of that family.
template <class Family, class Operation>
Action Call(Operation Family::*operation) {
    // The closure holds only the member pointer and looks the object up at each press. The
    // operation therefore sees the options as they stand at that moment, not as they stood when
    // the button was listed.
    return [operation] { (RunGlobal<Family>().*operation)(); };
}

template <class Family, class Value>
Value& Field(Value Family::*option) {
    // The reference goes straight to the panel, so an edit lands in the object with no copying
    // back. Unlike `Call`, this fetches the object at listing time. Defaults that are read from
    // the device, as in `DeviceTools`, are thus taken by then at the latest.
    return RunGlobal<Family>().*option;
}

/// For a button that leaves the panel behind.
Action AndHide(Action action) {
    // The action runs first, and unless it throws the panel is hidden whatever came of it.
    // Operations that should leave the panel open on bad input, such as
    // `ConcertCheats::GoToRhythmGame`, are therefore listed without this wrapper and hide the
    // panel themselves once they succeed.
    return [action = std::move(action)] {
        action();
        DebugOptions::HidePanel();
    };
}

// `scene` is captured by value, since the action runs long after this call has returned.
Action GoTo(GameScene scene) {
    return AndHide([scene] { Resolve<ISceneFlow>().TransitTo(scene); });
}

// Passes no state to the form. A form that is to start with one needs its own operation, as
// `ConcertCheats::ShowBandLoadoutScreen` does for the loadout.
Action Open(FormType form) {
    return AndHide([form] { Resolve<IForms>().Open(form); });
}

// `Call` takes operations without arguments, so the star count is bound here. `EndWithStars(3)`
// makes a button that publishes a request for 3 stars at each press.
Action EndWithStars(int stars) {
    return AndHide([stars] { ConcertCheats::EndWithStars(stars); });
}

// Captures the pointer and not the characters, so the string must live as long as the button. The
// callers pass the environment names of `Const`.
Action SwitchTo(const char* environment) {
    return AndHide([environment] { RunCmd<SwitchServerEnvCmd>(environment); });
}

// Looked up again at each press, so no listed button keeps a reference to a producer.
IAudioProducer& Audio() {
    return Resolve<IAudioProducer>();
}

void ListDeviceAndConcert() {
    // A static operation needs no object and is passed as the action itself. The non-static ones
    // go through `Call`.
    Category("TEST-Firebase IAP").Button("FirebasePurchase", ServiceTests::FirebasePurchase);
    // Hides the panel before it opens the popup, the reverse of the order in `AndHide`.
    Category("Ratings Prompt").Button("OpenRatingsPrompt", [] {
        DebugOptions::HidePanel();
        Resolve<IPopups>().Open(PopupType::RatingsPromptPopup);
    });
    // `Placement` is read by the availability check alone. `ShowAd` names its own fixed placement,
    // whatever is typed here.
    Category("Ads")
        .Option("Placement", Field(&ServiceTests::Placement))
        .Button("CheckAdPlacementAvailability", Call(&ServiceTests::CheckAdPlacementAvailability))
        .Button("ValidateIronSource", ServiceTests::ValidateIronSource)
        .Button("ShowAd", ServiceTests::ShowAd);
    // There is no field to refer to here, so the option takes a getter and a setter, and its value
    // type is spelled out. A change goes to `Fingers` at once, without a button.
    Category("Rhythm Game").Option<float>("SwipeThreshold", Fingers::SwipeThreshold, Fingers::SetSwipeThreshold);
    // The pair bounds `Intensity` to 1 through 255, while the duration is given no bounds. Both
    // are drafts until `UpdateVibrationSettings` copies them into the current settings.
    Category("Vibration")
        .Option("Intensity", Field(&DeviceTools::Intensity), {{1, 255}})
        .Option("DurationInMs", Field(&DeviceTools::DurationInMs))
        .Button("UpdateVibrationSettings", Call(&DeviceTools::UpdateVibrationSettings));
    // Both sizes start as the device's own, so pressing `OverrideDeviceSpecs` without an edit
    // passes on the real figures. Editing them has no effect until that press.
    Category("Device Optimization")
        .Option("OverrideSystemMemorySize", Field(&DeviceTools::OverrideSystemMemorySize))
        .Option("OverrideVramSize", Field(&DeviceTools::OverrideVramSize))
        .Button("OverrideDeviceSpecs", Call(&DeviceTools::OverrideDeviceSpecs))
        .Button("LogSystemInfo", DeviceTools::LogSystemInfo);
    Category("LevelEditor")
        .Option("EditorIpAddress", Field(&editor::EditorLinkOptions::EditorIpAddress))
        .Button("ConnectToEditor", Call(&editor::EditorLinkOptions::ConnectToEditor))
        .Button("Disconnect", Call(&editor::EditorLinkOptions::Disconnect));
    // Each button reads one of the two options: `UpdateRhythmData` the crossing time,
    // `GoToRhythmGame` the performance id. The second hides the panel only if the id is known.
    Category("Rhythm game data")
        .Option("TimeToCrossTheLane", Field(&ConcertCheats::TimeToCrossTheLane))
        .Option("RhythmGamePerformanceId", Field(&ConcertCheats::RhythmGamePerformanceId))
        .Button("UpdateRhythmData", Call(&ConcertCheats::UpdateRhythmData))
        .Button("GoToRhythmGame", Call(&ConcertCheats::GoToRhythmGame));
    Category("General")
        .Button("Restart", AndHide([] { RequestRestart::Send(LoginMethod::DeviceId); }))
        .Button("GoToHub", GoTo(GameScene::Hub))
        .Button("GoToWorldMap", GoTo(GameScene::WorldMap));
}

void ListStoryAndEndings() {
    Category("Tutorial Reset")
        .Option("TutorialName", Field(&TutorialCheats::TutorialName))
        .Option("TutorialStep", Field(&TutorialCheats::TutorialStep))
        .Button("ResetTutorialToSpecificStep", Call(&TutorialCheats::ResetTutorialToSpecificStep));
    // `WholeTutorialName` is a field apart from `TutorialName` above, so setting one leaves the
    // other as it was. `MarkALLTutorialsAsComplete` is static and reads neither.
    Category("Tutorial Update")
        .Option("WholeTutorialName", Field(&TutorialCheats::WholeTutorialName))
        .Button("MarkALLTutorialsAsComplete", TutorialCheats::MarkALLTutorialsAsComplete)
        .Button("MarkWholeTutorialAsComplete", Call(&TutorialCheats::MarkWholeTutorialAsComplete))
        .Button("ResetWholeTutorial", Call(&TutorialCheats::ResetWholeTutorial));
    // The wrappers nest: at the press `AndHide` runs the action from `Call`, which finds the
    // object and starts the tutorial, and then the panel goes.
    Category("Tutorial Activation")
        .Option("TutorialToTest", Field(&TutorialCheats::TutorialToTest))
        .Button("ActivateTutorials", TutorialCheats::ActivateTutorials)
        .Button("StartTestTutorial", AndHide(Call(&TutorialCheats::StartTestTutorial)));
    Category("Narrative")
        .Option("NarrativeEventTrigger", Field(&NarrativeCheats::NarrativeEventTrigger))
        .Button("SendNarrativeTriggerEvent", AndHide(Call(&NarrativeCheats::SendNarrativeTriggerEvent)))
        .Button("ResetNarrativeTriggers", NarrativeCheats::ResetNarrativeTriggers)
        .Button("ResetSelectedNarrativeTrigger", Call(&NarrativeCheats::ResetSelectedNarrativeTrigger));
    Category("Narrative Test")
        .Option("LeftAvatar", Field(&NarrativeCheats::LeftAvatar))
        .Option("RightAvatar", Field(&NarrativeCheats::RightAvatar))
        .Button("TestIconInjection", AndHide(Call(&NarrativeCheats::TestIconInjection)));
    // `EndWithScore` reads `Score`, and `EndWithTags` reads the three flags. The star buttons read
    // none of the four, because their count is fixed when they are listed.
    Category("Rhythm game results")
        .Option("Score", Field(&ConcertCheats::Score))
        .Option("EndWithHighScoreTag", Field(&ConcertCheats::EndWithHighScoreTag))
        .Option("EndWithFullComboTag", Field(&ConcertCheats::EndWithFullComboTag))
        .Option("EndWithFullPerfectTag", Field(&ConcertCheats::EndWithFullPerfectTag))
        .Button("EndWithScore", AndHide(Call(&ConcertCheats::EndWithScore)))
        .Button("EndWith_1_Star", EndWithStars(1))
        .Button("EndWith_2_Stars", EndWithStars(2))
        .Button("EndWith_3_Stars", EndWithStars(3))
        .Button("EndWith_4_Stars", EndWithStars(4))
        .Button("EndWith_5_Stars", EndWithStars(5))
        .Button("EndWithTags", AndHide(Call(&ConcertCheats::EndWithTags)));
    Category("Flashback").Button("StoryHub", GoTo(GameScene::StoryHub));
}

void ListResetsAndScreens() {
    Category("Playfab")
        .Button("Dev", SwitchTo(Const::DevEnvName))
        .Button("Stage", SwitchTo(Const::StageEnvName))
        .Button("Prod", SwitchTo(Const::ProdEnvName));
    // `DownloadStaticData` clears the static data itself, so `ClearStaticData` need not be pressed
    // before it.
    Category("PlayerData")
        .Button("ClearAssetBundles", DeviceTools::ClearAssetBundles)
        .Button("ClearAllPrefs", DeviceTools::ClearAllPrefs)
        .Button("ClearStaticData", DeviceTools::ClearStaticData)
        .Button("DownloadStaticData", DeviceTools::DownloadStaticData)
        .Button("LogSongInventory", SongCheats::LogSongInventory);
    // The loadout form gets a prepared state and so has its own operation, which is static and can
    // be wrapped without `Call`.
    Category("Forms")
        .Button("ShowCollectionScreen", Open(FormType::PerformersCollectionForm))
        .Button("ShowBandLoadoutScreen", AndHide(ConcertCheats::ShowBandLoadoutScreen));
    // `AddToQueue` leaves the panel open and makes a new item at each press, so several can be
    // queued before `Dequeue` hides the panel and asks for the next.
    Category("Form Queue")
        .Button("AddToQueue",
                [] { Resolve<IFormQueue>().AddToQueue(std::make_shared<StoreOfferQueueItem>(0, GameScene::Hub)); })
        .Button("Dequeue", AndHide([] { Resolve<IFormQueue>().RequestNext(); }));
    Category("Tools")
        .Button("GoToSoundRoom", GoTo(GameScene::SoundRoom))
        .Button("GoToCoordinatesTool", GoTo(GameScene::MapCoordinatesTool));
    Category("Performace Select").Button("OpenPerformanceSelect", AndHide([] {
                                             Resolve<IForms>().Open(FormType::DebugPerformancesForm);
                                             DebugLog.Info("Opening Performance Selection");
                                         }));
    Category("Firebase")
        .Button("SimulateCrash", DeviceTools::SimulateCrash)
        .Button("SimulateException", DeviceTools::SimulateException);
    // Opens the same form as `ShowCollectionScreen` above.
    Category("Test").Button("OpenPerformers", Open(FormType::PerformersCollectionForm));
}

void ListProgressAndServices() {
    Category("Test Upgrade Song Library")
        .Button("GetSongLibraryOffer", SongCheats::GetSongLibraryOffer)
        .Button("UpgradeSongLibrary", SongCheats::UpgradeSongLibrary);
    // Both buttons parse the same list of ids, so the offer can be logged for exactly the songs
    // that are sold next.
    Category("Test Sell Song")
        .Option("SongInstanceIds", Field(&SongCheats::SongInstanceIds))
        .Button("GetSongSellOffer", Call(&SongCheats::GetSongSellOffer))
        .Button("SellSong", Call(&SongCheats::SellSong));
    // Changing the option alone does nothing. Its value reaches the songs form as that form is
    // opened by the button.
    Category("Enable/Disable Sell Song")
        .Option("IsSellSongEnabled", Field(&SongCheats::IsSellSongEnabled))
        .Button("EnableOrDisableSellSong", Call(&SongCheats::EnableOrDisableSellSong));
    Category("Simulate Sell Song Failure")
        .Option("DelayBySecond", Field(&SongCheats::DelayBySecond))
        .Button("SimulateSellSongFailure", Call(&SongCheats::SimulateSellSongFailure));
    // A negative amount makes the button do nothing, and 0 makes every text empty.
    Category("Localization")
        .Option("AmountOfCharacters", Field(&DeviceTools::AmountOfCharacters))
        .Button("SwitchLocalizationToRandomString", Call(&DeviceTools::SwitchLocalizationToRandomString));
    Category("Buildings")
        .Option("BuildingId", Field(&WorldCheats::BuildingId))
        .Button("LockBuilding", AndHide(Call(&WorldCheats::LockBuilding)))
        .Button("UnLockBuilding", AndHide(Call(&WorldCheats::UnLockBuilding)));
    Category("Background Scrolling")
        .Option("IsScrollingEnabled", Field(&WorldCheats::IsScrollingEnabled))
        .Button("SetEnableOrDisableScrolling", AndHide(Call(&WorldCheats::SetEnableOrDisableScrolling)));
    Category("World Map")
        .Option("ConcertID", Field(&WorldCheats::ConcertID))
        .Button("UnlockConcert", Call(&WorldCheats::UnlockConcert));
    Category("Facebook").Button("LogPurchase", AndHide(ServiceTests::LogPurchase));
    Category("Singular").Button("TrackIapPurchase", ServiceTests::TrackIapPurchase);
    // `ScheduleTestNotifications` leaves the shortened time scale in place. Either of the other
    // two buttons sets it back to 1, but only `SetRegularNotifications` also cancels what was
    // scheduled and plans it anew.
    Category("Notification")
        .Button("ScheduleTestNotifications", ServiceTests::ScheduleTestNotifications)
        .Button("SendTestNotificationAfter5Seconds", ServiceTests::SendTestNotificationAfter5Seconds)
        .Button("SetRegularNotifications", ServiceTests::SetRegularNotifications);
    // Not wrapped in `AndHide`, since the operation hides the panel itself after the popup has
    // opened. A bad list is logged and the panel stays for another try.
    Category("Performer Reveal")
        .Option("PerformerRevealCsv", Field(&PerformerCheats::PerformerRevealCsv))
        .Button("OpenPerformerReveal", Call(&PerformerCheats::OpenPerformerReveal));
    // The dictionary starts as a hint at its format and not as usable input: in "id: qty" the part
    // after the colon is no number, so a press without an edit only logs a warning.
    Category("Performer Shards")
        .Option("PerformerShardsPerformerId", Field(&PerformerCheats::PerformerShardsPerformerId))
        .Option("PerformerShardsDictionary", Field(&PerformerCheats::PerformerShardsDictionary))
        .Button("UsePerformerShards", Call(&PerformerCheats::UsePerformerShards));
}

void ListAudio() {
    // The closures below capture the object that `tests` refers to. It belongs to the process, so
    // they stay valid after this function returns.
    auto& tests = RunGlobal<AudioTests>();
    // Pausing, resuming and seeking use the `SongId` of the moment: after playing song 1 and
    // typing 2, `PauseAudio` addresses song 2. `StopSongAudio` takes no id and stops every song.
    // `CrowdIntensity` has a setter in place of a plain reference, so that a change within 0 to 1
    // is sent to the producer at once.
    Category("Audio Test")
        .Option("SongId", tests.SongId)
        .Option("OffsetSeconds", tests.OffsetSeconds)
        .Option("UseSongPreview", tests.UseSongPreview)
        .Option("VoiceGender", tests.VoiceGender)
        .Option<float>(
            "CrowdIntensity", [&tests] { return tests.CrowdIntensity; },
            [&tests](float intensity) { tests.SetCrowdIntensity(intensity); }, {{0, 1}})
        .Button("PlaySong", Call(&AudioTests::PlaySong))
        .Button("StopSongAudio", AudioTests::StopSongAudio)
        .Button("PauseAudio", [&tests] { Audio().PauseSong(tests.SongId, 0); })
        .Button("ResumeAudio", [&tests] { Audio().ResumeSong(tests.SongId, 0); })
        .Button("SeekToTest", [&tests] { Audio().SeekSong(tests.SongId, static_cast<float>(tests.OffsetSeconds), 0); })
        .Button("PlayCrowdAudio", [] { Audio().PlayCrowdAudio(1); })
        .Button("StopCrowdAudio", [] { Audio().StopCrowdAudio(1); })
        .Button("PauseCrowdAudio", [] { Audio().PauseCrowdAudio(1); })
        .Button("ResumeCrowdAudio", [] { Audio().ResumeCrowdAudio(1); });
    Category("EXTERNAL SOURCES")
        .Option("ExternalSoundName", tests.ExternalSoundName)
        .Button("PlayExternalSource", [&tests] { Audio().PlayExternalSound(tests.ExternalSoundName); });
    // Plays the sound named in the category above. Stopping needs no name, so it works even if the
    // name was changed in the meantime.
    Category("EXTERNAL SOURCES LOOP")
        .Button("PlayExternalSourceInALoop", [&tests] { Audio().PlayExternalSoundInALoop(tests.ExternalSoundName); })
        .Button("StopExternalSourceInALoop", [] { Audio().StopExternalSoundLoop(); });
}

void ListStoreAndBattles() {
    // `_inProgress` is the guard of `BuyWithVirtualCurrency`. Listing it shows whether a purchase
    // is under way and lets it be cleared by hand, after which the button accepts a press again.
    Category("Store")
        .Option("_inProgress", Field(&StoreTests::_inProgress))
        .Button("BuyStarterPack", StoreTests::BuyStarterPack)
        .Button("BuyWithVirtualCurrency", Call(&StoreTests::BuyWithVirtualCurrency))
        .Button("UnlockStartPack", StoreTests::UnlockStartPack)
        .Button("MarkAllPendingTransactionsAsProcessed", StoreHelper::ConsumeAllPurchases);
    Category("Tutorial").Button("AskAboutLowBandPower", ConcertCheats::AskAboutLowBandPower);
    // An unknown `BattleId` leaves the panel open with nothing submitted.
    Category("Battle of the Bands")
        .Option("BattleId", Field(&ConcertCheats::BattleId))
        .Option("BattleScore", Field(&ConcertCheats::BattleScore))
        .Button("TestSubmitBattleScore", Call(&ConcertCheats::TestSubmitBattleScore))
        .Button("StartBattleOfTheBands", Open(FormType::BattleOfTheBandsHubForm));
}

} // namespace

void Register() {
    // Once a run, like the panel.
    struct Listed {
        // The local type serves as the key by which `RunGlobal` finds this flag, so no other code
        // can reach it.
        bool Once = false;
    };
    // `std::exchange` sets the flag and returns its former value: false on the first call, which
    // goes on, and true on later ones, which leave here. The flag is set before the listing, so a
    // listing that throws is not started again.
    if (std::exchange(RunGlobal<Listed>().Once, true))
        return;
    ListDeviceAndConcert();
    ListStoryAndEndings();
    ListResetsAndScreens();
    ListProgressAndServices();
    ListAudio();
    ListStoreAndBattles();
    // The options are listed in either mode, and only the panel depends on it. The mode is asked
    // on the first call alone, because later calls have already returned above.
    if (Application::IsDeveloperMode())
        Resources::Load<Prefab>("Debug/DebugPanel")->Instantiate().KeepAlive();
}

} // namespace backline::DevMenuSrOptions
