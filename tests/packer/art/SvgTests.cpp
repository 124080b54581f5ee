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
    const auto sprite = Sprite::Unpack(
        ConvertSvg(Document(R"(width="40" height="20" data-pivot="10 15" data-border="1 2 3 4")"), "Card.svg"));
    EXPECT_EQ(sprite->Size(), glm::vec2(40, 20));
    EXPECT_EQ(sprite->PixelSize(), glm::ivec2(80, 40));
    EXPECT_EQ(sprite->Shape().Pivot, glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(sprite->Shape().Border, glm::vec4(1, 4, 3, 2));
}

TEST(Svg, ADrawingWithoutAViewBoxScalesToo) {
    const Bitmap pixels = RasterizeSvg(Document(R"(width="40" height="20")"), {80, 40}, "Card.svg");
    EXPECT_EQ(pixels.At(39, 19), Bitmap::Pixel(255, 0, 0, 255));
    EXPECT_EQ(pixels.At(40, 20), Bitmap::Pixel(0));
}

TEST(Svg, AFaultNamesItsFile) {
    for (const char* attributes : {R"(width="40")", R"(width="0" height="9")", R"(width="9000" height="9")",
                                   R"(width="9" height="9" data-border="5")", R"(width="9" height="9"><g)"}) {
        EXPECT_THAT([&] { ConvertSvg(Document(attributes), "Card.svg"); },
                    testing::ThrowsMessage<Exception>(testing::StartsWith("Card.svg:1")))
            << attributes;
    }
}

} // namespace
} // namespace backline
