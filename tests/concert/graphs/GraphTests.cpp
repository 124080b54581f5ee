/*
 * Tests the curves and meshes of the performance graphs: how the possible curves are listed and
 * drawn, how bumps become a mirrored mesh that can grow over time, and how the button and the
 * preview react. A curve has four columns; in the short form used here a positive height is a bump
 * above the line and a negative one a bump below it. Tests with movement step the frames
 * themselves, so the times in them are simulated seconds.
 */
#include "concert/graphs/BezierHelper.h"
#include "concert/graphs/GraphButton.h"
#include "concert/graphs/GraphButtonsGenerator.h"
#include "concert/graphs/PerformanceGraphBump.h"
#include "concert/graphs/PerformanceGraphMesh.h"
#include "concert/graphs/PerformancePreview.h"
#include "platform/base/Exception.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessingVolume.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "support/Frames.h"
#include "ui/events/EventChannels.h"

#include <gtest/gtest.h>

namespace backline {
namespace {

using Heights = std::array<int, 4>;
using GraphButtonsGenerator::GetPermutations;

SongCurve Curve(Heights heights) {
    return SongCurve::FromArray(heights);
}

TEST(SongCurve, ComparesByColumnsAndByTotals) {
    EXPECT_EQ(Curve({2, 0, -3, 0}), (SongCurve{{2, 0, 0, 0}, {0, 0, 3, 0}}));
    // Heights don't count here, only which columns are filled and on which side: 3 below and 1
    // below match, 3 below and 3 above don't.
    EXPECT_TRUE(Curve({2, 0, -3, 0}).SameColumnsWith(Curve({1, 0, -1, 0})));
    EXPECT_FALSE(Curve({2, 0, -3, 0}).SameColumnsWith(Curve({2, 0, 3, 0})));
    EXPECT_EQ(SongCurve::Distance(Curve({1, 0, 0, 0}), Curve({2, 0, -3, 0})), 4);
}

TEST(GraphButtonsGenerator, ListsEachKindOnceAndDrawsFromIt) {
    // Count is the ways to choose columns times three heights per bump. Two above and one below: 6
    // pairs, 2 columns left for the other, 27 height combinations, so 6 * 2 * 27 = 324.
    struct Kind {
        int Difficulty, Top, Bottom;
        std::size_t Count;
    };
    for (const auto [difficulty, top, bottom, count] : {Kind{1, 1, 0, 12},
                                                        {2, 0, 1, 12},
                                                        {3, 1, 1, 108},
                                                        {4, 2, 1, 324},
                                                        {5, 1, 2, 324},
                                                        {6, 2, 0, 54},
                                                        {7, 0, 2, 54}}) {
        SCOPED_TRACE(difficulty);
        const auto curves = GetPermutations(difficulty);
        EXPECT_EQ(curves.size(), count);
        EXPECT_TRUE(std::ranges::is_permutation(curves, GetPermutations(top, bottom)));
        // A count of exactly 1 shows both that the drawn curve belongs to the list and that the
        // list holds it once.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(std::ranges::count(curves, GraphButtonsGenerator::Get(difficulty)), 1);
    }
    EXPECT_THROW(GraphButtonsGenerator::Get(8), Exception);
    EXPECT_THROW(GetPermutations(0), Exception);
}

TEST(GraphButtonsGenerator, VariesHeightsBeforeColumns) {
    const auto curves = GetPermutations(5);
    EXPECT_EQ(curves[0], Curve({-1, -1, 1, 0}));
    EXPECT_EQ(curves[1], Curve({-1, -1, 2, 0}));
    // Three bumps of three heights fill indexes 0 to 26; the 28th curve is the first with the
    // upper bump in another column.
    EXPECT_EQ(curves[27], Curve({-1, -1, 0, 1}));
}

class GraphMeshes : public testing::Test {
protected:
    const std::vector<glm::vec3>& Vertices() const { return Drawn.Mesh->Vertices; }
    float Peak() const { return std::ranges::max(Vertices(), {}, &glm::vec3::y).y; }

    Object& Owner = Object::Create("Graph");
    MeshRenderer& Drawn = Owner.Add<MeshRenderer>();
    PerformanceGraphMesh& Graph = Owner.Add<PerformanceGraphMesh>();
};

TEST_F(GraphMeshes, MirrorsItsRowsAndClosesTheirSeams) {
    Graph.Init(4, 2, 1, 0, 0, false);
    Graph.SetBumps(Heights{3, 0, 1, 2}, Heights{3, 0, 1, 2});

    ASSERT_TRUE(Drawn.Mesh->IsWellFormed());
    const std::size_t row = Vertices().size() / 2;
    // Neighbouring vertices of the two rows span a quad of two triangles, six indices, and a row
    // of n vertices has n - 1 such gaps.
    EXPECT_EQ(Drawn.Mesh->Triangles.size(), 6 * (row - 1));
    EXPECT_FLOAT_EQ(Vertices().front().x, -2.5f);
    EXPECT_FLOAT_EQ(Vertices().back().x, 2.5f);
    for (std::size_t i = 0; i < row; ++i)
        EXPECT_EQ(Vertices()[i + row], Vertices()[i] * glm::vec3(1, -1, 1));

    // The first vertex past x = -1 and the one before it lie on either side of a seam; equal
    // heights mean no step between the bumps of 3 and 0.
    const auto seam = std::ranges::find_if(Vertices(), [](glm::vec3 vertex) { return vertex.x > -1; });
    EXPECT_FLOAT_EQ(seam[-1].y, seam[0].y);
    EXPECT_THROW(Graph.SetBumps(std::array{1}, Heights{}), Exception);
}

TEST_F(GraphMeshes, RisesAtItsSpeedAndStopsAtTheTarget) {
    Graph.Init(4, 2, 1, 0.5f, 0, true);
    Graph.SetBumps(Heights{0, 3, 0, 0}, Heights{});
    StepSeconds(2);
    EXPECT_NEAR(Peak(), 1, 0.02f);
    // Seven seconds at 0.5 would reach 3.5, so the peak must have been held at the target of 3.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(Peak(), 3);
}

TEST(GraphButton, ANewDealUndoesItsPassedOverLook) {
    auto& button =
        Resources::Load<Prefab>("Prefabs/Performance/Graphs/PerformerButton")->Instantiate().Require<GraphButton>();
    const auto& graph = button.Graph->Owner().Require<MeshRenderer>();
    button.Unselect();
    EXPECT_EQ(graph.Material, button.TopUnselectedMat);
    EXPECT_LT(button.ButtonImage->Color.A, 0.5f);

    button.Init(Curve({1, 0, 0, 0}), "9", 2);
    EXPECT_EQ(graph.Material, button.TopResetSelectMat);
    EXPECT_EQ(button.ButtonImage->Color.A, 1);
    EXPECT_EQ(std::pair(button.PerformerId(), button.CurveIndex()), std::pair(std::string("9"), 2));
}

TEST(MeshHelper, FillsExactlyTheOutline) {
    const auto areaOf = [](const std::vector<glm::vec2>& outline) {
        const auto mesh = MeshHelper::Build(outline);
        float area = 0;
        // A triangle's cross product is twice its area and counts at three corners, hence the six.
        for (const glm::vec3& normal : mesh->Normals)
            area += std::abs(normal.z) / 6;
        return area;
    };
    // A U shape: 3 * 2 less the notch of 1 * 1 is 5. Filling across the notch would give more.
    EXPECT_FLOAT_EQ(areaOf({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 5);
    EXPECT_NEAR(areaOf(BezierHelper::CreateBump(2, 2)), 1.4f, 0.01f);
    EXPECT_EQ(areaOf(BezierHelper::CreateBump(0, 2)), 0);
    EXPECT_EQ(areaOf({}), 0);
}

TEST(PerformancePreview, IgnoresATapAndAnswersAHold) {
    Object& stage = Object::Create("Stage");
    auto& volume = stage.Add<PostProcessingVolume>();
    auto& preview = stage.Add<PerformancePreview>();
    preview.PostProcessingVolume = volume;
    preview.AllFocusOff = std::make_shared<AudioEvent>();
    int releases = 0;
    const auto listening = preview.AllFocusOff->Raised.Subscribe([&](const std::string&) { ++releases; });

    preview.Activate();
    StepSeconds(0.05);
    preview.Deactivate();
    // A full second, so that an effect merely delayed after the tap would show.
    StepSeconds(1);
    EXPECT_EQ(volume.Temperature, 0);
    EXPECT_EQ(releases, 0);

    preview.Activate();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(volume.Temperature, -66);
    EXPECT_FLOAT_EQ(volume.ChromaticAberration, 0.5f);

    preview.Deactivate();
    StepSeconds(0.4);
    EXPECT_EQ(volume.Temperature, 0);
    EXPECT_EQ(releases, 1);
}

} // namespace
} // namespace backline
