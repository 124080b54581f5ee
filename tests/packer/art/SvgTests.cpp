/*
 * Converts small drawings into packed sprites or rasterizes them, and checks the geometry that
 * comes out. The drawings measure from the top left with y downwards, the sprites from the bottom
 * left with y upwards, so most expected numbers are turned over. Faulty drawings must throw with
 * their file and line.
 */
#include "packer/art/Svg.h"

#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

std::string Document(std::string_view attributes) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="20" height="10" fill="red"/></svg>)",
                       attributes);
}

TEST(Svg, PivotAndBordersTurnFromTheDrawingsAxesToTheGames) {
    // The pivot is 10 of 40 across and 15 of 20 down, which is 0.25 from the left and 0.25 from
    // the bottom. The second and fourth border values change places for the same reason.
    const auto sprite = Sprite::Unpack(
        ConvertSvg(Document(R"(width="40" height="20" data-pivot="10 15" data-border="1 2 3 4")"), "Card.svg"));
    EXPECT_EQ(sprite->Size(), glm::vec2(40, 20));
    EXPECT_EQ(sprite->PixelSize(), glm::ivec2(80, 40));
    EXPECT_EQ(sprite->Shape().Pivot, glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(sprite->Shape().Border, glm::vec4(1, 4, 3, 2));
}

TEST(Svg, ADrawingWithoutAViewBoxScalesToo) {
    // Twice the drawing's size, so the 20 by 10 rectangle covers 40 by 20 pixels: (39, 19) is its
    // last one and (40, 20) lies just outside.
    const Bitmap pixels = RasterizeSvg(Document(R"(width="40" height="20")"), {80, 40}, "Card.svg");
    EXPECT_EQ(pixels.At(39, 19), Bitmap::Pixel(255, 0, 0, 255));
    EXPECT_EQ(pixels.At(40, 20), Bitmap::Pixel(0));
}

TEST(Svg, SignsAreMeasuredWhereTheyAreDrawn) {
    // The view starts at -100, so x = -90 is 10 from the left and y = -50 is 50 above the bottom.
    // The blank sign and the unmarked text must not appear among the words.
    const auto sprite = Sprite::Unpack(ConvertSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="-100 -100 200 100">
             <g transform="translate(-90 0)"><text y="-50" font-size="20" data-sign="true">LIVE <tspan>ROOM</tspan></text></g>
             <text id="Blank" y="-10" font-size="20" data-sign="true"> </text>
             <text y="-10" font-size="20">decoration</text>
             <rect x="0" y="-40" width="80" height="30"/>
           </svg>)svg",
        "Sign.svg"));
    ASSERT_EQ(sprite->Shape().Words.size(), 1);
    const auto& [text, box] = sprite->Shape().Words[0];
    EXPECT_EQ(text, "LIVE ROOM");
    // From the bottom left: the baseline is 50 up, and the words start 10 from the left.
    EXPECT_NEAR(box.Min.x, 10, 2);
    EXPECT_THAT(box.Min.y, testing::AllOf(testing::Gt(40), testing::Lt(50)));
    EXPECT_THAT(box.Max.y, testing::AllOf(testing::Gt(62), testing::Lt(75)));
    EXPECT_THAT(box.Max.x, testing::AllOf(testing::Gt(80), testing::Lt(200)));

    EXPECT_THAT(Sprite::Unpack(ConvertSvg(Document(R"(width="40" height="20")"), "Card.svg"))->Shape().Words,
                testing::IsEmpty());
}

TEST(Svg, AFaultNamesItsFile) {
    // In the last case the attribute text closes the svg tag early and opens a group that is never
    // closed.
    for (const char* attributes : {R"(width="40")", R"(width="0" height="9")", R"(width="9000" height="9")",
                                   R"(width="9" height="9" data-border="5")", R"(width="9" height="9"><g)"}) {
        EXPECT_THAT([&] { ConvertSvg(Document(attributes), "Card.svg"); },
                    testing::ThrowsMessage<Exception>(testing::StartsWith("Card.svg:1")))
            << attributes;
    }
}

} // namespace
} // namespace backline
