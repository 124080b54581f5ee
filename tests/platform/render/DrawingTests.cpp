/*
 * Renders small scenes into an offscreen window and judges the result by the captured pixels, the
 * area they cover and the number of draw calls. The fixture ties these together: Build makes a
 * scene from markup under a fixed camera, Draw renders it and stores the capture, and At and
 * InkedArea read that stored capture. A test therefore has to call Draw after each change to the
 * scene before it looks at pixels again. The tests of PackedPixels and Sprite at the byte level
 * need no window.
 */
#include "platform/base/Exception.h"
#include "platform/reactive/Scheduler.h"
#include "platform/render/Camera.h"
#include "platform/render/PackedPixels.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};

// Matches each channel within the tolerance. Channels are ints, so bounds such as 0 - 3 and 255 +
// 3 do not wrap.
auto Near(Rgb color, int tolerance = 3) {
    const auto channel = [&](int value) {
        return testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance));
    };
    return testing::ElementsAre(channel(color[0]), channel(color[1]), channel(color[2]));
}

/// A screen of 100 by 100 pixels.
class Drawing : public testing::Test {
protected:
    Drawing() { Screen::SetSize(_window.Size()); }

    /// Under a camera to which one unit is one pixel, and the origin the bottom left.
    static Object& Build(std::string_view objects) {
        // The orthographic size is half the height: 50 up and down from y 50 gives 0 to 100. The
        // camera is the first child, so the objects passed in start at Children()[1].
        return Prefab::Parse(fmt::format(R"(<Object>
            <Object position="50 50 -500"><Camera Orthographic="true" OrthographicSize="50" Layers="Default"/></Object>
            {}</Object>)",
                                         objects))
            ->Instantiate();
    }

    /// Unless `isWhole` is false, until every picture is there.
    int Draw(bool isWhole = true) {
        const int drawCalls = isWhole ? _pipeline.DrawWholeFrame() : _pipeline.DrawFrame();
        // At and InkedArea see this copy, not the window, and stay at the last drawn state until
        // the next Draw.
        _picture = _window.Capture();
        return drawCalls;
    }

    Rgb At(int x, int y) const {
        // Bitmap rows run from the top while scenes count from the bottom, so y 0 reads row 99.
        const Bitmap::Pixel pixel = _picture.At(x, 99 - y);
        return {pixel.r, pixel.g, pixel.b};
    }

    /// In pixels, of the red channel.
    float InkedArea() const {
        // A pixel counts by its brightness, so an edge pixel half covered in white adds 0.5. This
        // holds for shapes with full red on black.
        float area = 0;
        for (int index = 0; index < 100 * 100; ++index)
            area += _picture.Data()[index].r / 255.0f;
        return area;
    }

private:
    // Members are built in this order and destroyed in reverse, so the window exists before the
    // pipeline and outlasts it.
    Window _window{{.Size = {100, 100}, .Offscreen = true}};
    RenderPipeline _pipeline;
    Bitmap _picture;
};

// The camera stands at z -500, so z 0 is nearer than z 9. Column 10 sets the layer against order
// and distance, 30 the order against distance, 50 distance against tree order, and 70 leaves tree
// order alone, where the later object wins. In 90 the red shape inherits a layer the camera does
// not draw.
TEST_F(Drawing, SortsByLayerThenOrderThenDistanceThenTree) {
    // In each column, green must come out on top.
    Build(R"(
        <Object position="10 50 9"><RectShape Size="10" Color="#00FF00" SortingLayer="Foreground"/></Object>
        <Object position="10 50 0"><RectShape Size="10" Color="#FF0000" SortingOrder="9"/></Object>
        <Object position="30 50 9"><RectShape Size="10" Color="#00FF00" SortingOrder="1"/></Object>
        <Object position="30 50 0"><RectShape Size="10" Color="#FF0000"/></Object>
        <Object position="50 50 0"><RectShape Size="10" Color="#00FF00"/></Object>
        <Object position="50 50 9"><RectShape Size="10" Color="#FF0000"/></Object>
        <Object position="70 50 0"><RectShape Size="10" Color="#FF0000"/></Object>
        <Object position="70 50 0"><RectShape Size="10" Color="#00FF00"/></Object>
        <Object position="90 50 0"><RectShape Size="10" Color="#00FF00"/></Object>
        <Object position="90 50 0" layer="Unseen"><Object><RectShape Size="10" Color="#FF0000"/></Object></Object>)");
    Draw();
    for (const int x : {10, 30, 50, 70, 90})
        EXPECT_THAT(At(x, 50), Near(Green)) << x;
}

TEST_F(Drawing, ShapesCoverTheirTrueAreaDownToFractionsOfAPixel) {
    // Expected areas come from geometry. Thickness straddles the radius, so the ring is pi * (32²
    // - 28²) = 754; its quarter is 188.5 plus 12.6 for two round ends of radius 2. Rounded corners
    // of radius 8 take (4 - pi) * 64 = 54.9 away. A border lies inside the size: 40² - 34² = 444.
    // The line is 100 long and 0.4 wide. The polyline's repeated point must add nothing to 60 * 6
    // and its round ends.
    const std::pair<const char*, float> cases[] = {
        {R"(<DiscShape Radius="20"/>)", 1256.6f},
        {R"(<DiscShape Radius="30" Thickness="4"/>)", 754},
        {R"(<DiscShape Radius="30" Thickness="4" ArcSweep="-90"/>)", 188.5f + 12.6f},
        {R"(<RectShape Size="40.5 20.5" Radius="8"/>)", 830.25f - 54.9f},
        {R"(<RectShape Size="40" Color="#00000000" BorderWidth="3"/>)", 444},
        {R"(<LineShape From="-30 -40 0" End="30 40 0" Thickness="0.4" RoundEnds="false"/>)", 40},
        {R"(<PolylineShape Points="-30 0, 0 0, 0 0, 0 30" Thickness="6"/>)", 360 + 28.3f},
    };
    for (const auto& [shape, area] : cases) {
        // The offset of 0.3 keeps edges off the pixel grid, so the area comes out right only
        // through partial coverage.
        Object& scene = Build(fmt::format(R"(<Object position="50.3 50.3 0">{}</Object>)", shape));
        Draw();
        EXPECT_NEAR(InkedArea(), area, area * 0.02f + 1) << shape;
        // Otherwise this shape would still add its area to the next case.
        scene.Destroy();
    }
}

TEST_F(Drawing, SpritesShapesTextAndLightShareOneDrawCall) {
    Build(R"(
        <Object position="50 90 0"><SpriteRenderer Sprite="icon:star" Size="10"/></Object>
        <Repeat as="x" each="20, 50, 80"><Object position="$x 20 0"><RectShape Size="24" Color="#FF0000"/></Object></Repeat>
        <Object position="20 20 0"><RectShape Size="20" Color="#0000FF" Additive="1"/></Object>
        <Object position="50 20 0"><RectShape Size="20" Color="#0000FF80"/></Object>
        <Object position="80 20 0"><SpriteRenderer Sprite="icon:stop" Size="30" Color="#00FF00"/></Object>
        <Object position="50 70 0" scale="100"><WorldText Text="Hi"/></Object>)");
    // Sharing one call must not disturb the order or the blending, which the pixels below check.
    EXPECT_EQ(Draw(), 1);
    EXPECT_THAT(At(20, 20), Near({255, 0, 255}));
    // Alpha 80 is 128 of 255, so blue gives 128 and the red beneath keeps 127.
    EXPECT_THAT(At(50, 20), Near({127, 0, 128}));
    EXPECT_THAT(At(80, 20), Near(Green));
}

TEST_F(Drawing, ASpriteIsDecodedOnlyWhenSeenAndAveragesWhenSmall) {
    int decodings = 0;
    Bitmap pixels({256, 256}, {0, 0, 0, 255});
    // The width is a multiple of 4, so this whitens every fourth column from top to bottom.
    for (int index = 0; index < 256 * 256; index += 4)
        pixels.Data()[index] = Bitmap::Pixel(255);
    const PackedPixels packed(PackedPixels::Pack(pixels));
    // Stands in for the sprite's own decoder and counts its calls; halvings says how often the
    // picture is to be halved.
    const auto stripes = [&](int halvings) {
        ++decodings;
        return packed.Unpack(halvings);
    };
    auto& renderer = Build(R"(<Object position="500 50 0"><SpriteRenderer Size="27"/></Object>)")
                         .GetInChildren<SpriteRenderer>()
                         ->Owner();
    renderer.Get<SpriteRenderer>()->Sprite =
        std::make_shared<Sprite>(SpriteShape{{256, 256}}, glm::ivec2(256), stripes);
    Draw();
    EXPECT_EQ(decodings, 0);

    // Until now the sprite lay at x 500, outside the view of 0 to 100. Two draws follow, to show
    // that the decoded picture is kept.
    renderer.SetPosition({50, 50, 0});
    Draw();
    Draw();
    EXPECT_EQ(decodings, 1);
    // About 9.5 columns fall on one pixel, a quarter of them white: 255 / 4 is 64. Sampling single
    // columns would give stripes of 0 and 255 instead.
    for (int x = 40; x < 60; ++x)
        EXPECT_THAT(At(x, 50), Near({64, 64, 64})) << x;
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBordersAndItsWayUp) {
    Bitmap pixels({30, 30}, {0, 255, 0, 255});
    // The first ten rows are the top of the picture, and the border of 10 covers just them.
    std::fill_n(pixels.Data(), 30 * 10, Bitmap::Pixel(255, 0, 0, 255));
    const SpriteShape shape{.Size = {30, 30}, .Pivot = {0, 0}, .Border = {0, 0, 0, 10}};
    Build(R"(<Object scale="100"><SpriteRenderer Size="0.5 0.9"/></Object>)").GetInChildren<SpriteRenderer>()->Sprite =
        Sprite::Unpack(Sprite::Pack(shape, pixels));
    Draw();
    // The sprite stands 50 by 90 pixels from the origin. Its red top keeps its 10 pixels, from 80
    // to 90; stretched with the rest it would be 30 high and y 75 would be red too.
    EXPECT_THAT(At(25, 92), Near(Black));
    EXPECT_THAT(At(25, 85), Near(Red));
    EXPECT_THAT(At(25, 75), Near(Green));
}

TEST_F(Drawing, OnlyAnOpaqueCoverOfTheWholeScreenDropsWhatIsBeneath) {
    struct Case {
        std::string_view Placing, Look;
        bool Drops;
    };
    // Each cover that must not drop the sprite leaves red at the corner pixel: a strip one pixel
    // high, translucency, a rounded corner, or the gap a turned square leaves.
    for (const auto& [placing, look, drops] : std::initializer_list<Case>{
             {"", R"(Size="100" Color="#0000FF")", true},
             {"", R"(Size="100 98" Color="#0000FF")", false},
             {"", R"(Size="100" Color="#0000FF80")", false},
             {"", R"(Size="100" Color="#0000FF" Radius="20")", false},
             {R"(rotation="45")", R"(Size="100" Color="#0000FF")", false},
         }) {
        Object& scene = Build(fmt::format(R"(
            <Object position="50 50 0"><SpriteRenderer Sprite="icon:stop" Size="400" Color="#FF0000"/></Object>
            <Object position="50 50 0" {}><RectShape {}/></Object>)",
                                          placing, look));
        const int drawCalls = Draw();
        EXPECT_EQ(At(0, 0)[0] == 0, drops) << placing << look;
        // Hides the red sprite, child 1 after the camera. If it was already dropped, the number of
        // draw calls stays the same.
        scene.Children()[1]->SetActive(false);
        EXPECT_EQ(Draw() == drawCalls, drops) << placing << look;
        scene.Destroy();
    }
}

TEST(PackedPixels, RefusesDamagedBytes) {
    const std::string bytes = PackedPixels::Pack(Bitmap({33, 5}));
    // Sizes round up when halved: 33 / 4 becomes 9 and 5 / 4 becomes 2.
    EXPECT_EQ(PackedPixels(bytes).Unpack(2).Size(), glm::ivec2(9, 2));
    EXPECT_THROW(PackedPixels(bytes.substr(0, 8)), Exception);
    EXPECT_THROW(PackedPixels(bytes.substr(0, bytes.size() - 1)), Exception);
    // Damage within the bytes may show at construction or at unpacking; the check accepts either.
    EXPECT_THROW(PackedPixels("\x22" + bytes.substr(1)).Unpack(0), Exception);
}

TEST(Sprite, KeepsItsSignsAndRefusesThemCutShort) {
    const SpriteShape shape{.Size = {40, 20}, .Words = {{"OPEN", {{1, 2}, {30, 9}}}, {"", {{0, 0}, {1, 1}}}}};
    const std::string bytes = Sprite::Pack(shape, Bitmap({40, 20}));
    EXPECT_EQ(Sprite::Unpack(bytes)->Shape().Words, shape.Words);
    // Within the shape and the signs, before the picture begins.
    for (const std::size_t length : {12, 50, 60, 70})
        EXPECT_THROW(Sprite::Unpack(bytes.substr(0, length)), Exception) << length;
}

TEST_F(Drawing, TrimmingALargeSpriteLosesNoneOfIt) {
    Bitmap pixels({600, 600});
    int inked = 0;
    for (int index = 0; index < 600 * 600; ++index) {
        const glm::ivec2 at(index % 600, index / 600);
        // A diamond and a far corner block, with empty space between and around them for trimming
        // to remove.
        if (std::abs(at.x - 200) + std::abs(at.y - 150) < 130 || (at.x > 560 && at.y > 520)) {
            pixels.Data()[index] = Bitmap::Pixel(255);
            ++inked;
        }
    }
    Build(R"(<Object><SpriteRenderer Size="600"/></Object>)");
    auto& renderer = *Scenes::FindFirst<SpriteRenderer>();
    renderer.Sprite = Sprite::FromBitmap(pixels);

    float seen = 0;
    // The sprite is six screens wide and high, so it is moved past the view in 36 steps of 100
    // pixels. One unit is one pixel, so the summed areas must equal the count of white pixels.
    for (int tile = 0; tile < 36; ++tile) {
        renderer.Owner().SetPosition({300 - tile % 6 * 100, 300 - tile / 6 * 100, 0});
        Draw();
        seen += InkedArea();
    }
    EXPECT_NEAR(seen, inked, 2);
}

TEST_F(Drawing, ALargePictureStandsInSmallerUntilItIsUnpackedAndArrivesOneAFrame) {
    // Red and black columns a pixel wide, which a smaller copy blurs into dark red.
    Bitmap stripes({600, 600});
    for (int index = 0; index < 600 * 600; index += 2)
        stripes.Data()[index] = Bitmap::Pixel(255, 0, 0, 255);
    // The left one shows its right end in the left half, and the right one its left end in the right half.
    auto& root = Build(R"(<Object position="-250 50 0"><SpriteRenderer Size="600"/></Object>
                          <Object position="350 50 0"><SpriteRenderer Size="600"/></Object>)");
    for (SpriteRenderer* renderer : root.GetAllInChildren<SpriteRenderer>())
        renderer->Sprite = Sprite::Unpack(Sprite::Pack({.Size = {600, 600}}, stripes));
    const auto sharpHalves = [&] {
        int sharp = 0;
        // The left sprite starts at x -550 and the right one at 50, so these pixels show columns
        // 560 and 10, both even and red, with a black one beside each.
        for (const int x : {10, 60}) {
            const bool isSharp = At(x, 50)[0] > 240 && At(x + 1, 50)[0] < 15;
            // A half that is not sharp yet must show the blurred copy, half red and half black,
            // and not stay empty.
            if (!isSharp) {
                EXPECT_THAT(At(x, 50), Near({128, 0, 0}, 10)) << x;
            }
            sharp += isSharp;
        }
        return sharp;
    };

    Draw(false);
    EXPECT_EQ(sharpHalves(), 0);
    // Both pictures are unpacked from here on, so the two draws below show that one is taken up
    // per frame.
    EXPECT_TRUE(PendingWork::WaitForNone(10));
    Draw(false);
    EXPECT_EQ(sharpHalves(), 1);
    Draw(false);
    EXPECT_EQ(sharpHalves(), 2);
}

TEST_F(Drawing, AMaskHoldsForItsOwnLayersOnly) {
    Build(R"(
        <Object position="50 50 0" scale="80">
          <SpriteMask Sprite="icon:stop" IsCustomRangeActive="true" BackSortingLayer="Panel1" FrontSortingLayer="Panel2"/>
        </Object>
        <Object position="50 50 0">
          <RectShape Size="100" Color="#00FF00" SortingLayer="Panel1" MaskInteraction="VisibleInsideMask"/>
          <RectShape Size="100" Color="#0000FF" SortingLayer="Panel2" MaskInteraction="VisibleOutsideMask"/>
          <RectShape Size="100" Color="#FF0000" SortingLayer="Panel3" MaskInteraction="VisibleInsideMask"/>
        </Object>)");
    // The mask's range takes in Panel1 and Panel2. If it left out Panel2, blue would cover the
    // middle; if it reached Panel3, red would.
    Draw();
    EXPECT_THAT(At(50, 50), Near(Green));
    EXPECT_THAT(At(20, 50), Near(Blue));
}

TEST_F(Drawing, PostEffectsChangeTheCamerasPicture) {
    Build(R"(<Object position="25 50 0"><RectShape Size="50 200" Color="#808080"/></Object>
             <PostProcessingVolume Temperature="-100" Blur="1"/>)");
    Draw();
    // The grey of 128 must lose red and gain blue. The bar ends at x 50, so light there comes from
    // the blur, which must not reach x 80.
    EXPECT_LT(At(20, 50)[0], 100);
    EXPECT_GT(At(20, 50)[2], 160);
    EXPECT_GT(At(50, 50)[1], 20);
    EXPECT_THAT(At(80, 50), Near(Black));
}

TEST_F(Drawing, APerspectiveCameraAgreesWithItsPicture) {
    const Object& scene = Prefab::Parse(R"(<Object>
        <Object position="1 3 -4" rotation="30 -10 0"><Camera NarrowestAspect="1.3"/></Object>
        <Object position="1.5 0 1" scale="0.6"><MeshRenderer Color="#FF0000"><Mesh Shape="Sphere"/></MeshRenderer></Object>
        </Object>)")
                              ->Instantiate();
    const Camera& camera = *scene.GetInChildren<Camera>();
    const glm::vec3 ball(1.5f, 0, 1);
    const glm::vec3 seen = camera.WorldToScreen(ball);
    Draw();
    // The ball lies right of the middle, so a mirrored projection would fail here.
    EXPECT_GT(seen.x, 55);
    EXPECT_THAT(At(seen.x, seen.y), Near(Red));
    const Ray ray = camera.ScreenToRay(seen);
    // Going back along the ray by the ball's distance must end at the ball, so the two conversions
    // are inverse.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, ball)), ball), 0.001f);
}

} // namespace
} // namespace backline
