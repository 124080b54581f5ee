#include "platform/canvas/CanvasFixture.h"
#include "platform/canvas/graphics/Image.h"

namespace backline {
namespace {

using Images = CanvasFixture;

// A picture of 200 by 100 with a sign in its top left quarter, in a square of 400 in the middle of the screen.
TEST_F(Images, PlacePaintedWordsWhereTheyAreDrawn) {
    const auto sign = std::make_shared<Sprite>(
        SpriteShape{.Size = {200, 100}, .Words = {{"OPEN", {{0, 50}, {100, 100}}}}}, glm::ivec2(200, 100), [](int) {
            return Bitmap({200, 100});
        });
    const std::pair<std::string_view, std::optional<Rect>> cases[] = {
        {"Contain", Rect{{760, 540}, {960, 640}}},
        {"Stretch", Rect{{760, 540}, {960, 740}}},
        // Half the width shows, from the middle.
        {"Cover", Rect{{560, 540}, {960, 740}}},
        {"Tiled", std::nullopt},
    };
    for (const auto& [fit, drawn] : cases) {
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
        Root->Destroy();
    }
}

} // namespace
} // namespace backline
