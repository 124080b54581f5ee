/*
 * Runs the screen on which the player picks a band and starts a concert or a battle. Opening it
 * reads the crowd, cost and billing, then settles the opening band; `_band` and the `Performers`
 * slots run in parallel by index from then on. `_editedSlot` is set while a member is being
 * replaced, and the replacement list is built for that slot's role. Swaps go into `_band` at once
 * and are saved when the edit is accepted. Starting checks playability, funds and power in turn
 * before a launch command takes over.
 */
#include "concert/loadout/BandLoadoutViewModel.h"

#include "backend/telemetry/ConcertEvents.h"
#include "concert/launch/LaunchCmds.h"
#include "concert/loadout/LowBandPowerViewModel.h"
#include "concert/loadout/OpeningBand.h"
#include "model/band/GenresHelper.h"
#include "model/band/PerformerShardHelpers.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Inventory.h"
#include "model/user/Tutorial.h"
#include "ui/navigation/CollectionStates.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"BandLoadoutViewModel"};

using EditingMode = BandLoadoutPerformerEditViewModel::EditingMode;

void ShowMessage(std::string_view titleKey, std::string_view textKey) {
    Resolve<IDialog>().Show(Localize(titleKey), Localize(textKey), DialogButtons::OK, {}, false);
}

void ShowCannotStart() {
    ShowMessage("PU_Cannot_Start_Performance_Title", "PU_Cannot_Start_Performance");
}

void OpenProfile(int performerId) {
    Resolve<IForms>().Open(FormType::PerformerDetailsForm,
                           PerformerDetailsState{performerId, PerformerLevelUpScene::BandSelect});
}

bool CanBeUpgraded(const UserReadGuard& user, const Performer& performer) {
    return PerformerShardHelpers::PerformerHasEnoughShardsForLevelUp(user.Inventory(), performer.Id());
}

} // namespace

BACKLINE_MEMBERS(BandLoadoutViewModel, SelectedPerformer, Performers, PerformerCollectionList, AudienceGenres,
                 PerformerEditOverlayEnabled, Billing, RecommendedPower, CurrentPower, PowerRatio, IsPowerLow,
                 GenreName, CurrencyType, CurrencyCost, IsBattleOfTheBands, SelectedPerformerDetails,
                 SecondConcertTutorial, IsTutorialActive, StartPerformance, AcceptBandEdit, PerformerProfileOpen,
                 OpenGenreFilter);
BACKLINE_VIEW(BandLoadoutView, View<BandLoadoutViewModel>);

void BandLoadoutViewModel::Initialize(const UserReadGuard& user) {
    IsBattleOfTheBands.Set(CurrentState.IsBattleOfTheBands);
    // A battle whose data cannot be found does not stop the screen from opening. The band is still
    // shown, the player is told at the end, and `StartPerformance` refuses again.
    if (CurrentState.IsBattleOfTheBands)
        _isPlayable = ReadBattle(user);
    else
        ReadConcert(user);

    const auto& settings = Resolve<ILocalSettings>();
    _filter = settings.BandEditFilteringMethod();
    _band = OpeningBand(user.Inventory().Performers(), CurrentState.DefaultPerformersSelected,
                        settings.PreferedPerformerSelection());
    if (!_band.empty())
        _firstPerformerId = _band.front()->Id();

    // Slot i shows `_band[i]`. Refreshing, editing and swapping all index both by the same number,
    // so the order must not change on one side alone.
    Performers.Set(_band | std::views::transform([&](const auto& performer) { return SlotData(user, performer); }));
    AudienceGenres.Set(GenreRecommendViewModel::TastesOf(_crowd));
    RunCmd<SendBandViewEventCmd>(CurrentState.PerformanceId, IdsOf(_band));
    if (!_isPlayable)
        ShowCannotStart();
}

void BandLoadoutViewModel::Subscribe(const UserReadGuard& user) {
    Subscriber.Enable(user.Inventory().ObserveProperties(InventoryMember::Performers));
}

void BandLoadoutViewModel::Refresh(const UserReadGuard& user) {
    // Any member may have gone up a level, or spent shards that the others were counting on.
    for (int slot = 0; slot < std::ssize(_band); ++slot) {
        // The inventory may hold a newer object for the same id, so the pointer is replaced as
        // well as the display. A member that is not found there keeps its old one.
        if (PerformerPtr owned = user.Inventory().PerformerById(_band[slot]->Id())) {
            _band[slot] = std::move(owned);
            Performers[slot]->Set(SlotData(user, _band[slot]));
        }
    }
    UpdatePower();
    // The list shows upgrade marks and performers from the inventory too, but exists just while a
    // slot is being edited.
    if (_editedSlot)
        FillReplacementList(user);
}

void BandLoadoutViewModel::ReadConcert(const UserReadGuard& user) {
    IsTutorialActive.Set(user.Tutorial().IsArmed(TutorialName::SecondConcert));
    const PerformanceDescription& concert = StaticData::Instance().PerformanceById.at(CurrentState.PerformanceId);
    _crowd = concert.CrowdInfo;
    RecommendedPower.Set(concert.RecommendedPower);
    ShowCost(ItemType::Energy, concert.EnergyCost);
    ShowBilling(CurrentState.CurrentLocationName, concert.SongId, concert.Difficulty);
}

// Returns false, after logging, when the battle or its performance is not in the static data. The
// crowd and billing are then left unset.
bool BandLoadoutViewModel::ReadBattle(const UserReadGuard& user) {
    // Gives the cost a defined value for the early returns below.
    ShowCost(ItemType::Energy, 0);
    const StaticData& data = StaticData::Instance();
    const auto* battle = FindById(data.BattleOfTheBandsScoringDataList, CurrentState.BattleId);
    if (!battle) {
        Log.Error("Error reading battle of the bands data for id: {0}", CurrentState.BattleId);
        return false;
    }
    const auto* performance = FindById(data.BattleOfTheBandsPerformances, battle->PerformanceId);
    if (!performance) {
        Log.Error("Error reading battle of the bands performance data for id: {0}", battle->PerformanceId);
        return false;
    }

    _crowd = performance->CrowdInfoData;
    // A battle already in progress is a retry and costs gems; a fresh one costs energy like a
    // concert.
    if (user.BattleOfTheBands().HasBattleProgress(battle->Id))
        ShowCost(ItemType::Gem, battle->HardCurrencyRetryCost);
    else
        ShowCost(ItemType::Energy, battle->EnergyCost);
    ShowBilling(Localize("loadout-battle"), performance->SongId, performance->Difficulty);
    return true;
}

void BandLoadoutViewModel::ShowBilling(const std::string& place, int songId, PerformanceDifficulty difficulty) {
    const std::string song = Localize(StaticData::Instance().SongDetailsById.at(songId).NameKey);
    const std::string set = Format("{0} · {1}", song, Localize(Format("difficulty-{0}", difficulty)));
    // An empty place is dropped along with its separator, leaving the song and the difficulty.
    Billing.Set(place.empty() ? set : Format("{0} · {1}", place, set));
}

void BandLoadoutViewModel::ShowCost(ItemType currency, int amount) {
    // The currency is held as a number, so `CheckCost` casts the enum in the same way to compare.
    CurrencyType.Set(static_cast<int>(currency));
    CurrencyCost.Set(amount);
}

BandLoadoutPerformerEditViewModel::Data BandLoadoutViewModel::SlotData(const UserReadGuard& user,
                                                                       const PerformerPtr& performer) {
    return {performer, _crowd, CanBeUpgraded(user, *performer),
            Guard([this](SelectedGenreByPreformer slot) { OpenBandEdit(slot); })};
}

// `_band` can change without the shown power following, so this must run before `IsPowerLow` is
// relied on.
void BandLoadoutViewModel::UpdatePower() {
    const int power = GenresHelper::TotalBandPower(_band, _crowd);
    const int recommended = RecommendedPower.Value();
    CurrentPower.Set(power);
    // A power of 300 against a recommended 400 gives 0.75 and counts as low, while 400 gives 1 and
    // does not. The test avoids dividing by a recommended power of 0.
    PowerRatio.Set(recommended > 0 ? static_cast<float>(power) / static_cast<float>(recommended) : 0);
    IsPowerLow.Set(power < recommended);
}

// The card reports a performer's id, so the slot is looked up in the band as it now stands. An id
// that has left the band is ignored.
void BandLoadoutViewModel::OpenBandEdit(SelectedGenreByPreformer slot) {
    const auto member = std::ranges::find(_band, slot.PerformerId, &Performer::Id);
    const int index = static_cast<int>(member - _band.begin());
    // An empty `_editedSlot` equals no index, so the first tap gets through, while a second tap on
    // the slot being edited does nothing.
    if (member == _band.end() || index == _editedSlot)
        return;

    // Must be set before the list is filled, since `FillReplacementList` dereferences it.
    _editedSlot = index;
    PerformerEditOverlayEnabled.Set(true);
    for (int i = 0; i < Performers.Count(); ++i)
        Performers[i]->SetEditingMode(i == index ? EditingMode::Selected : EditingMode::NotSelected);
    FillReplacementList(AppModel::ReadUser());
}

// Needs an edited slot. Candidates are the owned performers of that slot's role that pass the
// genre filter, the current member among them if it passes too.
void BandLoadoutViewModel::FillReplacementList(const UserReadGuard& user) {
    const CharacterRole role = _band[*_editedSlot]->Role();
    const auto choose = Guard([this](const PerformerPtr& performer) { OnCollectionPerformerSelected(performer); });

    std::vector<PerformerMiniCardViewModel::Data> candidates;
    for (const PerformerPtr& performer : user.Inventory().Performers()) {
        if (performer->Role() == role && PassesGenreFilter(performer->PerformerGenre(), _filter))
            candidates.push_back({performer, choose, CanBeUpgraded(user, *performer)});
    }
    GenreName.Set(GenreFilterName(_filter));
    PerformerCollectionList.Set(candidates);
    // Comes after the new cards are in place, because it marks the chosen one among them.
    ShowSelectedPerformer();
}

void BandLoadoutViewModel::ShowSelectedPerformer() {
    const PerformerPtr& performer = _band[*_editedSlot];
    SelectedPerformer.Set(performer);
    SelectedPerformerDetails->Set(*performer, _crowd);
    // Every card is set, so the previous choice loses its mark. None is marked when the filter
    // hides the current member.
    for (const auto& card : PerformerCollectionList.ToVector())
        card->SelectedIcon.Set(card->PerformerId.Value() == performer->Id());
}

// Puts the tapped performer in the edited slot. The choice is not written to the settings until
// `AcceptBandEdit`.
void BandLoadoutViewModel::OnCollectionPerformerSelected(const PerformerPtr& performer) {
    // The cards of another role still show for a frame after the edit has moved on.
    if (!_editedSlot || performer == _band[*_editedSlot] || performer->Role() != _band[*_editedSlot]->Role())
        return;
    _band[*_editedSlot] = performer;
    Performers[*_editedSlot]->Set(SlotData(AppModel::ReadUser(), performer));
    ShowSelectedPerformer();
}

void BandLoadoutViewModel::OpenGenreFilter() {
    // The popup hands its choice back to `PerformersFilterChanged`, which saves it.
    const auto choose = Guard([this](GenreChoice choice) { PerformersFilterChanged(choice); });
    Resolve<IPopups>().Open(PopupType::GenreFilterPopup, GenreFilterState{choose});
}

void BandLoadoutViewModel::PerformersFilterChanged(GenreChoice filteringMethod) {
    // Picking the current filter again sends no event and writes no setting.
    if (filteringMethod == _filter)
        return;
    RunCmd<SendPerformerFilterEventCmd>(filteringMethod);
    _filter = filteringMethod;
    // `Initialize` reads this back, so the filter outlasts the screen.
    Resolve<ILocalSettings>().SetBandEditFilteringMethod(_filter);
    // With no slot being edited there is no role to list; the next `OpenBandEdit` applies the
    // filter.
    if (_editedSlot)
        FillReplacementList(AppModel::ReadUser());
}

void BandLoadoutViewModel::PerformerProfileOpen() {
    if (_editedSlot)
        OpenProfile(_band[*_editedSlot]->Id());
}

// Closes the edit and makes its swaps the player's preference. Clearing `_editedSlot` first lets
// the same slot be opened again and turns away late taps on cards.
void BandLoadoutViewModel::AcceptBandEdit() {
    _editedSlot.reset();
    PerformerEditOverlayEnabled.Set(false);
    for (const auto& slot : Performers.ToVector())
        slot->SetEditingMode(EditingMode::None);
    UpdatePower();

    // Keyed by role, so it holds one id for each. A swap keeps the slot's role, which stops one
    // member from overwriting another here.
    PerformerIdByRole selection;
    for (const PerformerPtr& performer : _band)
        selection[performer->Role()] = performer->Id();
    // `OpeningBand` is given this selection the next time the screen opens.
    Resolve<ILocalSettings>().SetPreferedPerformerSelection(selection);
    RunCmd<SendBandConfigurationChangeEventCmd>(CurrentState.PerformanceId, IdsOf(_band));
}

// A launch under way ends the call silently, whereas an unplayable battle or missing funds show a
// message. Low power merely asks for confirmation, unless the player has turned that warning off.
void BandLoadoutViewModel::StartPerformance() {
    if (!_isPlayable)
        return ShowCannotStart();
    if (_isLaunching || !CheckCost())
        return;
    // A swap may not have been accepted yet, so the power is worked out again before it is judged.
    UpdatePower();
    if (IsPowerLow.Value() && !Resolve<ILocalSettings>().DontAskAgainAboutLowBandPower())
        WarnAboutLowPower();
    else
        Launch();
}

// Compares without paying; the launch command is given no cost from here. Funds equal to the cost
// are enough, and a cost of 0 passes with none.
bool BandLoadoutViewModel::CheckCost() const {
    const auto user = AppModel::ReadUser();
    const bool costsGems = CurrencyType.Value() == static_cast<int>(ItemType::Gem);
    const int funds = costsGems ? user.Inventory().Currency().Gems : user.Inventory().CurrentEnergyAmount();
    if (funds >= CurrencyCost.Value())
        return true;
    if (costsGems)
        ShowMessage("PU_NoGems_Title", "PU_NoGems_Content");
    else
        ShowMessage("EN_NotEnoughError_Title", "EN_NotEnoughError_Message");
    return false;
}

void BandLoadoutViewModel::WarnAboutLowPower() {
    // The first choice comes back to this view model and so is guarded. The other two use nothing
    // of it, the id being copied in.
    const LowBandPowerState choices{
        .ContinueCallback = Guard([this] { Launch(); }),
        .GoGachaCallback = [] { Resolve<IForms>().Open(FormType::GachaStoreForm); },
        .GoUpgradeCallback = [id = _firstPerformerId] { OpenProfile(id); },
    };
    Resolve<IPopups>().Open(PopupType::LowBandPowerPopup, choices);
}

void BandLoadoutViewModel::Launch() {
    // The level takes some frames to load, and a second tap in that time would pay again.
    if (std::exchange(_isLaunching, true))
        return;
    CmdPtr launch;
    if (CurrentState.IsBattleOfTheBands)
        launch = MakeCmd<LoadBattleOfTheBandsPerformanceCmd>(CurrentState.BattleId, IdsOf(_band));
    else
        launch = MakeCmd<LoadPerformanceCmd>(CurrentState.PerformanceId, IdsOf(_band));

    // A failure leaves the player on this screen, so the flag is cleared to allow another try.
    // Success leaves it set, and further taps stay without effect.
    const auto onError = [this](const Exception&) {
        _isLaunching = false;
        ShowCannotStart();
    };
    launch->IfError(Guard(onError)).Execute();
}

} // namespace backline
