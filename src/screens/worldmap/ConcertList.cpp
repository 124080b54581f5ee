/*
 * Builds the concert list of one city from static data and the player's progress. The list's
 * Refresh turns each performance group of the city into a PerformanceEntryData and gives them all
 * to Items, whose entries take them over in Set. An entry's own Refresh combines that data with
 * the question whether its unlock has been shown yet. After the view has played the unlock,
 * MarkUnlockSeen records it in the player data and asks for another refresh.
 */
#include "concert/cards/PerformanceSummaryViewModel.h"
#include "concert/details/ConcertDetailsStates.h"
#include "model/contracts/Navigation.h"
#include "model/data/StaticData.h"
#include "model/rules/SongGenreHelper.h"
#include "model/user/AppModel.h"
#include "model/user/Billing.h"
#include "model/user/SagaMapHelpers.h"
#include "platform/base/Log.h"
#include "screens/worldmap/CityStates.h"
#include "ui/tutorial/TutorialRules.h"
#include "ui/tutorial/TutorialViewModel.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"SagaMapNodePerformanceEntryViewModel"};

} // namespace

// What the list works out for one entry, so that the entry itself needs no knowledge of the city.
struct PerformanceEntryData {
    bool IsCurrentStage = false;
    std::string ConcertName;
    std::string LocationName;
    int GroupId = 0;
    // The lock by progress alone, without regard to an unlock that is still to be shown.
    bool Locked = false;
    bool IsFeaturePerformance = false;
    std::vector<PerformanceSummary> DifficultySummaries;
    // Must be a key of SongDetailsById, because Set looks it up with `at`, which throws for an
    // unknown id.
    int SongIdToShow = 0;
};

/// One concert group of a city's list.
class SagaMapNodePerformanceEntryViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty ConcertName;
    StringProperty LocationName;
    /// The group's id.
    IntProperty ConcertId;
    /// Also until the view has shown the unlock that `ShowUnlock` asks for.
    BoolProperty Locked;
    // Asks the view to play the unlock, which it answers with MarkUnlockSeen.
    BoolProperty ShowUnlock;
    BoolProperty IsCurrentStage;
    BoolProperty IsFeatureConcert;
    ObservableList<PerformanceSummaryViewModel> PerformanceSummaries;
    IntProperty SongImage;
    StringProperty SongName;
    StringProperty SongGenre;
    StringProperty ArtistName;
    std::shared_ptr<TutorialViewModel> FirstConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();

    void Set(const PerformanceEntryData& data) {
        // Kept apart from the Locked property, which Refresh computes from this value and the
        // unseen unlock.
        _locked = data.Locked;
        ConcertName.Set(data.ConcertName);
        ConcertId.Set(data.GroupId);
        IsCurrentStage.Set(data.IsCurrentStage);
        LocationName.Set(data.LocationName);
        IsFeatureConcert.Set(data.IsFeaturePerformance);
        PerformanceSummaries.Set(data.DifficultySummaries);

        const SongDetails& song = StaticData::Instance().SongDetailsById.at(data.SongIdToShow);
        ArtistName.SetLocalized(song.ArtistKey);
        SongName.SetLocalized(song.NameKey);
        SongGenre.SetLocalized(SongGenreHelper::SubGenreIconInjectedLocString(song.Genre));
        SongImage.Set(song.Id);
    }

    // Passes on the names already shown here, so the details form opens with the same concert and
    // location texts.
    void OpenConcertOverlay() const {
        Resolve<IForms>().OpenWithPrevious(FormType::ConcertGroupDetailsForm,
                                           ConcertGroupDetailsState{.PerformanceGroupId = ConcertId.Value(),
                                                                    .CurrentConcertName = ConcertName.Value(),
                                                                    .CurrentLocationName = LocationName.Value()});
    }

    void MarkUnlockSeen() {
        Log.Info(Format("Performance unlock animation complete for {0}", ConcertId.Value()));
        // The write access is a temporary that ends with this statement, before the refresh is
        // asked for.
        AppModel::WriteUser().SagaMap().SeenGroupUnlocks.insert(ConcertId.Value());
        MarkAsDirty();
    }

private:
    // An open group whose unlock is unseen has `_locked` false, yet Locked and ShowUnlock both
    // become true, so the card still looks closed when the animation starts. Once the unlock
    // counts as seen, both become false. A group that is locked by progress and has no unseen
    // unlock gets Locked true and ShowUnlock false.
    void Refresh(const UserReadGuard& user) override {
        const bool isUnseen = SagaMapHelpers::IsGroupUnlockUnseen(user, ConcertId.Value());
        Locked.Set(isUnseen || _locked);
        ShowUnlock.Set(isUnseen);
    }

    bool _locked = false;
};
BACKLINE_MEMBERS(SagaMapNodePerformanceEntryViewModel, ConcertName, LocationName, ConcertId, Locked, ShowUnlock,
                 IsCurrentStage, IsFeatureConcert, PerformanceSummaries, SongImage, SongName, SongGenre, ArtistName,
                 FirstConcertTutorial, SecondConcertTutorial, OpenConcertOverlay, MarkUnlockSeen);

/// The concerts of the city that the globe shows.
class SagaMapNodePerformancesViewModel : public UiViewModelWithState<SagaMapNodePerformancesState> {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<SagaMapNodePerformanceEntryViewModel> Items;
    StringProperty LocationName;
    StringProperty ZoneName;
    IntProperty VenueType;
    BoolProperty IsTutorialActive;
    std::shared_ptr<TutorialViewModel> FirstConcertTutorial = MakeViewModel<TutorialViewModel>();
    std::shared_ptr<TutorialViewModel> SecondConcertTutorial = MakeViewModel<TutorialViewModel>();

    void GoToHub() const { Resolve<ISceneFlow>().TransitTo(GameScene::Hub); }

private:
    void Initialize(const UserReadGuard& user) override {
        IsTutorialActive.Set(TutorialRules::IsLeadingToConcert(user));
    }

    // Progress and purchases can both change which concerts are open, so a change in either
    // rebuilds the list.
    void Subscribe(const UserReadGuard& user) override {
        Subscriber.Enable(user.SagaMap().ObserveProperties());
        Subscriber.Enable(user.Billing().ObserveProperties());
    }

    void Refresh(const UserReadGuard& user) override {
        const SagaMapNode& node = SagaMapHelpers::RequireNode(user.SagaMap(), CurrentState.NodeId);
        ZoneName.Set("N/A");
        // Set before the loop, because each entry copies the localized text from this property.
        LocationName.SetLocalized(node.LocRawCityName);

        std::vector<PerformanceEntryData> entries;
        for (const int groupId : node.PerformanceGroups) {
            const auto summaries = SagaMapHelpers::GetPerformanceSummariesForGroup(user, groupId);
            const auto& group = StaticData::Instance().PerformanceGroupsById.at(groupId);
            // A group is locked when all its difficulties are, so a single open one opens it; a
            // group without summaries counts as locked too. The first group becomes the featured
            // one, since `entries` is still empty while its record is being built.
            entries.push_back({.ConcertName = Localize(group.LocalizationName),
                               .LocationName = LocationName.Value(),
                               .GroupId = groupId,
                               .Locked = std::ranges::all_of(summaries, &PerformanceSummary::IsLocked),
                               .IsFeaturePerformance = entries.empty(),
                               .DifficultySummaries = summaries,
                               .SongIdToShow = SagaMapHelpers::GetSongIdForGroup(groupId).value_or(0)});
        }
        Items.Set(entries);
    }
};
BACKLINE_MEMBERS(SagaMapNodePerformancesViewModel, Items, LocationName, ZoneName, VenueType, IsTutorialActive,
                 FirstConcertTutorial, SecondConcertTutorial, GoToHub);
BACKLINE_VIEW(SagaMapNodePerformancesView, View<SagaMapNodePerformancesViewModel>);

} // namespace backline
