/*
 * Shows a stage with a changing venue and band, and a beat that can be switched on and off.
 * OnEnable fills the static data with the cast's ids and roles, and Initialize puts the first band
 * on stage. NextBand and ToggleMusic both end in ShowSinging, so the first performer sings exactly
 * while the metronome runs, also after a change of band.
 */
#include "concert/stage/PerformerViewModel.h"
#include "model/data/StaticData.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Scheduler.h"
#include "ui/audio/MusicEventMessage.h"
#include "ui/views/View.h"

namespace backline {
namespace {

/// In the order of the roles. Between them the bands hold the whole cast.
constexpr std::array<std::array<int, 4>, 9> Bands{{{1, 9, 16, 22},
                                                   {2, 10, 17, 23},
                                                   {25, 26, 27, 28},
                                                   {3, 11, 18, 24},
                                                   {4, 12, 19, 22},
                                                   {5, 13, 20, 23},
                                                   {6, 14, 21, 24},
                                                   {7, 15, 16, 28},
                                                   {8, 9, 17, 23}}};
constexpr int BeatMilliseconds = 500;

/// A sample scene has no login, and so no static data; the roles are all that a stage needs of it.
void DescribeCast() {
    std::map<int, CharacterRole> roles;
    for (const auto& band : Bands) {
        // A role's value is the column in Bands. Performers who are in several bands, such as 9 in
        // the first and the last, must stand in the same column each time, since the map keeps one
        // role for each id.
        for (const auto& role : EnumEntries<CharacterRole>)
            roles[band.at(static_cast<std::size_t>(role.Value))] = role.Value;
    }
    StaticData data;
    for (const auto& [id, role] : roles) {
        auto& description = data.Performers.emplace_back();
        description.Id = id;
        description.Role = role;
    }
    StaticData::Init(std::move(data));
}

} // namespace

/// Shows any venue and band to a silent metronome, without a concert.
class StageSampleViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty VenueId;
    ObservableList<PerformerViewModel> Performers;
    ObservableProperty<PerformerPtr> Singer;

    // Switches between 1 and 2: 0 and 2 lead to 1, and 1 leads to 2.
    void NextVenue() { VenueId.Set(VenueId.Value() % 2 + 1); }

    void NextBand() {
        std::vector<PerformerViewModel::Data> band;
        for (const int id : Bands[_nextBand])
            band.push_back({PerformerUsageType::Performance, std::make_shared<Performer>(id, 0)});
        // Moves on before the next call and wraps after the ninth band, so the index stays within
        // Bands.
        _nextBand = (_nextBand + 1) % Bands.size();
        Performers.Set(band);
        Singer.Set(band.front().Performer);
        ShowSinging();
    }

    void ToggleMusic() {
        // Assigning an empty subscription ends the running metronome. The division by 1000.0 gives
        // 0.5 seconds, where whole numbers would give 0.
        _metronome = _metronome.IsActive()
                         ? Subscription()
                         : Scheduler::Interval(
                               BeatMilliseconds / 1000.0, Guard([this] {
                                   // The position is not reset by a stop: after three beats it is
                                   // 1500, and the next start goes on with 2000.
                                   _songPosition += BeatMilliseconds;
                                   MessageBroker::Publish(MusicEventMessage{MusicEventType::Beat, _songPosition});
                               }));
        ShowSinging();
    }

private:
    void OnEnable() override { DescribeCast(); }
    void Initialize(const UserReadGuard&) override { NextBand(); }

    // Needs a band in Performers, which is why NextBand sets it first.
    void ShowSinging() { Performers[0]->SetSingingStatus(_metronome.IsActive()); }

    std::size_t _nextBand = 0;
    int _songPosition = 0;
    Subscription _metronome;
};

BACKLINE_MEMBERS(StageSampleViewModel, VenueId, Performers, Singer, NextVenue, NextBand, ToggleMusic);
BACKLINE_VIEW(StageSampleView, SceneView<StageSampleViewModel>);

} // namespace backline
