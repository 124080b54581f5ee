/*
 * Names the scenes, forms, popups, dialog buttons and login methods that the navigation interfaces
 * and messages pass around. Each enum is followed by a BACKLINE_ENUM line that lists its members
 * again, so a new or renamed member has to be changed in both places. DialogButtons alone is a set
 * of bits, joined with the | operator and tested with HasFlag; the others hold one choice at a
 * time.
 */
#pragma once

#include "platform/base/Enum.h"

// The members of the first three are also the names of the templates that they open.

namespace backline {

enum class GameScene {
    // There is no None here: a value-initialised GameScene is Loading.
    Loading,
    Ftue,
    Hub,
    WorldMap,
    Performance,
    SoundRoom,
    MapCoordinatesTool,
    StoryHub,
    RhythmGame,
    LevelEditor
};
BACKLINE_ENUM(GameScene, Loading, Ftue, Hub, WorldMap, Performance, SoundRoom, MapCoordinatesTool, StoryHub, RhythmGame,
              LevelEditor)

enum class FormType {
    // Zero, so a value-initialised FormType names no form.
    None,
    DevPopup,
    BankForm,
    InventoryForm,
    LeaderBoardForm,
    ConcertOverlayForm,
    SagaMapNodePerformancesForm,
    ConfirmStageForm,
    PerformanceEndBookendForm,
    DebugPerformancesForm,
    PerformersCollectionForm,
    PerformerDetailsForm,
    BandLoadoutForm,
    SongsCollectionForm,
    SongDetailsForm,
    SongLoadoutForm,
    SongSacrificeForm,
    SongsFuseResultForm,
    StoreOfferForm,
    OpenChestForm,
    // Set explicitly, because counting on from OpenChestForm, which is 19, would give 20. The next
    // member follows as 22.
    CollectablesCollectionForm = 21,
    OpenStarCollectableChestForm,
    // Skips 23. The members after it count on from here, from GachaStoreForm at 25 to
    // OpenRewardForm at 31, so one inserted between them shifts the numbers of those behind it.
    PerformerShardFusionForm = 24,
    GachaStoreForm,
    PerformanceFailForm,
    ConcertGroupDetailsForm,
    PremiumTourPurchaseForm,
    BattleOfTheBandsEndForm,
    BattleOfTheBandsHubForm,
    OpenRewardForm,
};
BACKLINE_ENUM(FormType, None, DevPopup, BankForm, InventoryForm, LeaderBoardForm, ConcertOverlayForm,
              SagaMapNodePerformancesForm, ConfirmStageForm, PerformanceEndBookendForm, DebugPerformancesForm,
              PerformersCollectionForm, PerformerDetailsForm, BandLoadoutForm, SongsCollectionForm, SongDetailsForm,
              SongLoadoutForm, SongSacrificeForm, SongsFuseResultForm, StoreOfferForm, OpenChestForm,
              CollectablesCollectionForm, OpenStarCollectableChestForm, PerformerShardFusionForm, GachaStoreForm,
              PerformanceFailForm, ConcertGroupDetailsForm, PremiumTourPurchaseForm, BattleOfTheBandsEndForm,
              BattleOfTheBandsHubForm, OpenRewardForm)

enum class PopupType {
    None,
    DialogPopup,
    GenreFilterPopup,
    SettingMenuPopup,
    LanguagesPopup,
    LicenseAgreementPopup,
    TermsOfUsePopup,
    PrivacyPolicyPopup,
    LegalPopup,
    PerformerRevealPopup,
    CollectablePopup,
    PauseMenuPopup,
    PerformerBioPopup,
    GachaInfoPopup,
    OpenGachaPopup,
    ConfirmResourceSpendPopup,
    InsufficientResourcePopup,
    DialogLargePopup,
    LowBandPowerPopup,
    PurchaseSuccessPopup,
    // Number 20, as the list counts up from None without gaps. Adding at the end leaves the
    // existing numbers as they are.
    RatingsPromptPopup,
};
BACKLINE_ENUM(PopupType, None, DialogPopup, GenreFilterPopup, SettingMenuPopup, LanguagesPopup, LicenseAgreementPopup,
              TermsOfUsePopup, PrivacyPolicyPopup, LegalPopup, PerformerRevealPopup, CollectablePopup, PauseMenuPopup,
              PerformerBioPopup, GachaInfoPopup, OpenGachaPopup, ConfirmResourceSpendPopup, InsufficientResourcePopup,
              DialogLargePopup, LowBandPowerPopup, PurchaseSuccessPopup, RatingsPromptPopup)

/// Flags.
enum class DialogButtons {
    // Each button below has a bit of its own, so a new one needs the next free power of two, 256.
    None = 0,
    OK = 1,
    Cancel = 2,
    Yes = 4,
    No = 8,
    Support = 16,
    Restart = 32,
    Edit = 64,
    Confirm = 128
};
BACKLINE_ENUM(DialogButtons, None, OK, Cancel, Yes, No, Support, Restart, Edit, Confirm)

constexpr DialogButtons operator|(DialogButtons left, DialogButtons right) {
    // Yes | No gives 4 + 8 = 12, a value that has no member name of its own.
    return static_cast<DialogButtons>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasFlag(DialogButtons flags, DialogButtons anyOf) {
    // True if at least one of the buttons asked for is present, not necessarily all. For flags of
    // Yes | No and a question of Yes | Cancel, 12 & 6 is 4, so the answer is true. Asking for None
    // always gives false.
    return (static_cast<int>(flags) & static_cast<int>(anyOf)) != 0;
}

// DeviceId is zero, so it is what a RequestRestart holds when no method is given.
enum class LoginMethod { DeviceId, Facebook, GooglePlay, AppleID };
BACKLINE_ENUM(LoginMethod, DeviceId, Facebook, GooglePlay, AppleID)

} // namespace backline
