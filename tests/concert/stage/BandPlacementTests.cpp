/*
 * Loads performer and venue graphics from the built bundles and checks how a stage follows its
 * view model. Open builds the scene and gives it Show as data context; SetBand then changes the
 * performers, and the tests step frames to let the graphics load. TimesLoaded counts how often the
 * placement binding announces a band.
 */
#include "concert/stage/BandPlacement.h"
#include "concert/stage/PerformerAnimations.h"
#include "concert/stage/PerformerViewModel.h"
#include "model/user/AppModel.h"
#include "platform/animation/skeleton/SkeletonAnimation.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Prefab.h"
#include "support/BuiltBundles.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/audio/MusicEventMessage.h"
#include "ui/views/ViewBase.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using enum CharacterRole;
using testing::ElementsAre;
using testing::HasSubstr;

// Has just the two properties that the stage content binds to, for example with Path="Performers".
class ShowViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty VenueId;
    ObservableList<PerformerViewModel> Performers;
};
BACKLINE_MEMBERS(ShowViewModel, VenueId, Performers);

class BandOnStage : public testing::Test {
protected:
    void SetUp() override {
        UseBuiltBundles();
        AppModel::Initialize();
    }

    void Open(std::string_view content = R"(<Object name="Stage" from="Prefabs/Performance/Stage"/>)") {
        Root = Prefab::Parse(fmt::format("<Object><ItemView/>{}</Object>", content))->Instantiate();
        Root->Require<ViewBase>().SetDataContext(Show);
        // Subscribing before a band is set means that no announcement of one is missed.
        Root->GetInChildren<BandPlacementBinding>()->Loaded.Subscribe([this] { ++TimesLoaded; }).Detach();
        StepFrames();
    }

    void SetBand(std::initializer_list<std::pair<int, CharacterRole>> members) {
        std::vector<std::shared_ptr<PerformerViewModel>> band;
        for (const auto& [id, role] : members) {
            band.push_back(MakeViewModel<PerformerViewModel>());
            band.back()->Id.Set(id);
            band.back()->Role.Set(role);
        }
        // The list is set once, when each member has its id and role, so the binding sees one
        // change for each band.
        Show->Performers.Set(band);
    }

    std::string Playing(std::string_view anchor, int layer = 0) const {
        // Needs a performer already loaded under the anchor. A layer without a clip gives an empty
        // name.
        const auto* clip = Root->Find(anchor)->GetInChildren<PerformerAnimations>()->GetCurrentAnimation(layer);
        return clip ? clip->Name : "";
    }

    std::shared_ptr<ShowViewModel> Show = MakeViewModel<ShowViewModel>();
    Handle<Object> Root;
    int TimesLoaded = 0;
};

TEST_F(BandOnStage, ANewBandReplacesOneThatIsStillLoadingAndIsAnnouncedOnce) {
    Open();
    SetBand({{22, Vocals}, {16, Guitarist}});
    // Lets the first band start loading without finishing. Neither of its two skeletons may remain
    // among the four counted below.
    StepFrames();
    SetBand({{27, Drummer}, {25, Vocals}, {26, Guitarist}, {28, Bassist}});
    StepSeconds(0.5);

    EXPECT_EQ(TimesLoaded, 1);
    EXPECT_EQ(Root->GetAllInChildren<Skeleton>().size(), 4);
    EXPECT_EQ(Root->Find("Drummer")->GetInChildren<Skeleton>()->Data()->AssetName, "performer27_skeleton");
    EXPECT_FALSE(Root->Find("Drummer/Placeholder")->IsActiveSelf());
}

TEST_F(BandOnStage, MissingGraphicsKeepThePlaceholderAndDoNotHoldUpTheConcert) {
    const LogCapture log;
    Open();
    // There are no graphics for 999. The failure is logged once and must not keep the band from
    // being announced.
    SetBand({{22, Vocals}, {999, Bassist}});
    StepSeconds(0.5);

    EXPECT_EQ(TimesLoaded, 1);
    EXPECT_TRUE(Root->Find("Bassist/Placeholder")->IsActiveSelf());
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("performer999")));
}

TEST_F(BandOnStage, TheBandPlaysWhileBeatsArriveAndTheSingerFollowsTheMarkers) {
    Open();
    SetBand({{22, Vocals}});
    // The beat arrives before the graphics have been given time to load, and the performer must
    // still be playing afterwards.
    MessageBroker::Publish(MusicEventMessage{MusicEventType::Beat, 0});
    Show->Performers[0]->SetSingingStatus(true);
    StepSeconds(0.5);
    EXPECT_EQ(Playing("Vocals"), "Play");
    EXPECT_EQ(Playing("Vocals", 1), "Singing");

    Show->Performers[0]->UpdateSelectionStatus(false);
    // With no further beat the body falls back to Idle, and deselecting the singer clears layer 1.
    StepSeconds(1);
    EXPECT_EQ(Playing("Vocals"), "Idle");
    EXPECT_EQ(Playing("Vocals", 1), "");

    // The singing comes back without another frame, since its status was kept while the performer
    // was deselected.
    Show->Performers[0]->UpdateSelectionStatus(true);
    EXPECT_EQ(Playing("Vocals", 1), "Singing");
}

TEST_F(BandOnStage, OneVenueStandsAtATime) {
    Open();
    // Id 0 puts up no stage of its own: it goes with the Club at first and leaves the Arena
    // standing at the end.
    for (const auto& [venue, stage] : {std::pair(0, "Club"), {3, "Rooftop"}, {2, "Arena"}, {0, "Arena"}}) {
        Show->VenueId.Set(venue);
        StepFrames();
        ASSERT_EQ(Root->Find("Venues")->Children().size(), 1) << venue;
        EXPECT_EQ(Root->Find("Venues")->Children().front()->Name, stage) << venue;
    }
}

TEST_F(BandOnStage, APanelCutsItsPerformerToItsOwnMask) {
    Open(R"(<PanelsPlacementBinding Path="Performers">
              <Placements><Panel Role="Vocals" Anchor="Panel" Mask="Panel" SortingLayerName="Panel2"/></Placements>
            </PanelsPlacementBinding>
            <Object name="Panel"><SpriteMask/></Object>)");
    // The guitarist has no panel here, and the band is still announced.
    SetBand({{22, Vocals}, {16, Guitarist}});
    StepSeconds(0.5);

    EXPECT_EQ(TimesLoaded, 1);
    const auto& skeleton = *Root->GetInChildren<SkeletonAnimation>();
    const auto& mask = *Root->GetInChildren<SpriteMask>();
    EXPECT_EQ(skeleton.MaskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(mask.Affects(skeleton.SortingLayer));
    EXPECT_FALSE(mask.Affects(SortingLayer::Panel1));
}

} // namespace
} // namespace backline
