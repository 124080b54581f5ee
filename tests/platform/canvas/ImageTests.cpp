#include "platform/canvas/CanvasFixture.h"
#include "platform/canvas/graphics/Image.h"

namespace backline {
namespace {

using Images = CanvasFixture;

// A picture of 200 by 100 with a sign in its top left quarter, in a square of 400 in the middle of the screen. A
// tiled picture is a pattern, whose words and picture are nowhere in particular.
TEST_F(Images, PlaceThePictureAndItsPaintedWordsWhereTheyAreDrawn) {
    const auto sign = std::make_shared<Sprite>(
        SpriteShape{.Size = {200, 100}, .Words = {{"OPEN", {{0, 50}, {100, 100}}}}}, glm::ivec2(200, 100), [](int) {
            return Bitmap({200, 100});
        });
    const Rect square{{760, 340}, {1160, 740}};
    const std::tuple<std::string_view, std::optional<Rect>, std::optional<Rect>> cases[] = {
        {"Contain", Rect{{760, 540}, {960, 640}}, Rect{{760, 440}, {1160, 640}}},
        {"Stretch", Rect{{760, 540}, {960, 740}}, square},
        // Half the width shows, from the middle.
        {"Cover", Rect{{560, 540}, {960, 740}}, square},
        {"Tiled", std::nullopt, std::nullopt},
    };
    for (const auto& [fit, drawn, picture] : cases) {
        Show(fmt::format(R"(<Object name="A" size="400"><Image Fit="{}"/></Object>)", fit));
        auto& image = Find<Image>("A");
        image.SetSprite(sign);
        const auto words = image.Words();
        if (!drawn) {
            EXPECT_THAT(words, testing::IsEmpty()) << fit;
        } else {
            ASSERT_EQ(words.size(), 1) << fit;
            EXPECT_EQ(words[0].Text, "OPEN");
            EXPECT_EQ(Find<LayoutRect>("A").ScreenRect(words[0].Box), *drawn) << fit;
        }
        const auto shown = image.Picture();
        EXPECT_EQ(shown ? std::optional(Find<LayoutRect>("A").ScreenRect(*shown)) : std::nullopt, picture) << fit;
        Root->Destroy();
    }
}

} // namespace
} // namespace backline
