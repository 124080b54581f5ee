/*
 * Checks that stage pieces are found among the resources and put in the right place, and that an
 * object pulses with the music. StageAssets writes four small XML files to a temporary folder and
 * makes it the resource directory, so names and ids resolve there. The first test lets bindings
 * create the templates; the second instantiates them by hand through StageSettings,
 * PerformerAssetsMap and StageRolesPlacement.
 */
#include "concert/stage/BandPlacement.h"
#include "concert/stage/StageSettings.h"
#include "model/user/AppModel.h"
#include "platform/base/Files.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "support/Frames.h"
#include "ui/audio/MusicEventMessage.h"
#include "ui/viewmodels/ViewModelBase.h"
#include "ui/views/ViewBase.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;

// Supplies the two paths, Venue and SongId, that the bindings in the first test name.
class BillViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    ObservableProperty<PerformanceVenueType> Venue;
    IntProperty SongId;
};
BACKLINE_MEMBERS(BillViewModel, Venue, SongId);

/// A few resources of its own, in place of the game's.
class StageAssets : public testing::Test {
protected:
    void SetUp() override {
        // The file is named after the enumerator Paris, which is how the venue binding finds it.
        // Drummer is listed twice so that a test can tell the first anchor from the second.
        Add("Prefabs/Performance/Stages/Paris", R"(
            <Object name="Rooftop">
              <StageRolesPlacement><Placements>
                <Place Role="Drummer" Anchor="Riser"/><Place Role="Drummer" Anchor="."/>
              </Placements></StageRolesPlacement>
              <Object name="Riser"/>
            </Object>)");
        Add("Prefabs/Songs/Song_7", R"(<Object name="Fireworks"/>)");
        Add("Venues", R"(
            <StageSettings><StagePlacementSettings>
              <Venue VenueId="1" StgPrefab="Prefabs/Performance/Stages/Paris"/>
            </StagePlacementSettings></StageSettings>)");
        Add("Roles", R"(
            <PerformerAssetsMap><Performers>
              <Performer Role="Drummer"><Prefab><Object name="Kit"/></Prefab></Performer>
            </Performers></PerformerAssetsMap>)");
        Resources::SetDirectory(_folder.Path());
        AppModel::Initialize();
    }

private:
    void Add(const std::string& name, std::string_view xml) { WriteFile(_folder.Path() / (name + ".xml"), xml); }

    TemporaryDirectory _folder;
};

TEST_F(StageAssets, AVenueAndASongBringTheTemplatesThatAreNamedAfterThem) {
    const auto bill = MakeViewModel<BillViewModel>();
    Object& root = Prefab::Parse(R"(
        <Object>
          <ItemView/>
          <PerformanceVenueLoadingBinding Path="Venue"/>
          <PerformanceTrackEventBindingView Path="SongId"/>
        </Object>)")
                       ->Instantiate();
    root.Require<ViewBase>().Present(bill);
    StepFrames();
    // The starting values of both properties bring in no template.
    EXPECT_TRUE(root.Children().empty());

    // The children are read without stepping a frame, so both bindings must act within Set.
    bill->Venue.Set(PerformanceVenueType::Paris);
    bill->SongId.Set(7);
    std::vector<std::string> names;
    for (const auto& child : root.Children())
        names.push_back(child->Name);
    EXPECT_THAT(names, ElementsAre("Rooftop", "Fireworks"));
}

TEST_F(StageAssets, AListedStageTakesARolesTemplateAtItsFirstAnchor) {
    // This line and the next copy their entry, so it stays valid however long the loaded object
    // lives.
    const auto venue = Resources::Load<StageSettings>("Venues")->StagePlacementSettings.at(0);
    const PerformerPrefab drummer = Resources::Load<PerformerAssetsMap>("Roles")->Performers.at(0);
    Object& stage = venue.StgPrefab->Instantiate();
    const auto& places = stage.Require<StageRolesPlacement>();

    drummer.Prefab->Instantiate(places.GetAnchorForRole(drummer.Role));
    EXPECT_TRUE(stage.Find("Riser/Kit"));
    // A role without a place gets no anchor.
    EXPECT_FALSE(places.GetAnchorForRole(CharacterRole::Vocals));
}

TEST(MusicPunch, SwellsOnABeatButNotOnABarAndComesToRest) {
    Object& speaker = Prefab::Parse(R"(<Object><MusicPunchAnimator Vibrato="1"/></Object>)")->Instantiate();
    // The bar has to come first, while the object is at rest; after a beat the scale could still
    // be above 1.
    for (const auto type : {MusicEventType::Bar, MusicEventType::Beat}) {
        MessageBroker::Publish(MusicEventMessage{type, 0});
        StepSeconds(0.1);
        EXPECT_EQ(speaker.Scale().x > 1, type == MusicEventType::Beat);
    }
    StepSeconds(0.3);
    // By 0.4 seconds after the beat the scale is back at exactly 1, not merely close to it.
    EXPECT_EQ(speaker.Scale().x, 1);
}

} // namespace
} // namespace backline
