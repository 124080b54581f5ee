/*
 * Dresses a performer from a tiny wardrobe, rig and cast entry, and checks that the skeleton and
 * the picture sheet made from them agree. The build's widths stretch bones and regions alike, and
 * clothes are drawn over the body. Faults in a cast entry must be reported at its own line.
 */
#include "packer/art/Svg.h"
#include "packer/performers/PerformerFigure.h"
#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

// The body is a blue square and the tee a red strip over its upper half, coloured through $top.
// The tail draws in a region that the rig does not have, so wearing it is a fault.
PerformerFigure Dress(std::string_view attributes, std::string_view colours = R"(top="#FF0000")") {
    Wardrobe wardrobe;
    wardrobe.Add(R"(<svg>
        <g id="body"><g data-region="torso"><rect x="-10" width="20" height="20" fill="#0000FF"/></g></g>
        <g id="tee"><g data-region="torso"><rect x="-10" width="20" height="10" fill="$top"/></g></g>
        <g id="tail"><g data-region="tail"/></g></svg>)",
                 "Wardrobe.svg");
    const auto rig = Markup::Parse(R"(<Rig>
        <Build Name="Broad" Chest="2"/>
        <Bone Name="shoulder" X="10" Wide="Chest"/>
        <Region Name="hat" Box="0 0 50 50"/>
        <Region Name="torso" Box="-10 0 20 20" Wide="Chest"/></Rig>)",
                                   "Rig.xml");
    const auto entry = fmt::format("<Performer {}><Colours {}/></Performer>", attributes, colours);
    return {rig, Markup::Parse(entry, "Cast.xml"), wardrobe};
}

TEST(PerformerFigure, TheSkeletonPointsAtTheLayeredAndStretchedPictures) {
    const auto skin = Dress(R"(Build="Broad" Wears="tee")").MakeSkin("sheet");
    const auto rig = SkeletonRig::Read(Markup::Parse(skin.SkeletonXml, "skeleton.xml"));
    const auto sheet = Sprite::Unpack(ConvertSvg(skin.SheetSvg, "sheet.svg"));
    const Bitmap pixels = RasterizeSvg(skin.SheetSvg, sheet->PixelSize(), "sheet.svg");
    const auto& torso = rig.Regions[1];
    const auto pixelAt = [&](glm::vec2 share) {
        const glm::ivec2 at((torso.SheetCorner + torso.SheetSize * share) * sheet->Size());
        return pixels.At(at.x, at.y);
    };

    // Chest is 2 in this build, so the shoulder moves from 10 to 20 and the torso widens from 20
    // to 40 at the same height. Nothing is drawn for the hat, which therefore takes no room on the
    // sheet.
    EXPECT_EQ(rig.Bones[0].Position.x, 20);
    EXPECT_EQ(rig.Regions[0].SheetSize, glm::vec2(0));
    EXPECT_EQ(torso.Size, glm::vec2(40, 20));
    // The first point lies in the tee's upper half, the second below it, where the body shows.
    EXPECT_EQ(pixelAt({0.05f, 0.1f}), Bitmap::Pixel(255, 0, 0, 255));
    EXPECT_EQ(pixelAt({0.95f, 0.9f}), Bitmap::Pixel(0, 0, 255, 255));
}

TEST(PerformerFigure, AFaultyCastEntryIsReportedAtItsLine) {
    // No colours are given, so the last entry fails although its build and its tee both exist:
    // $top has no value.
    for (const auto* attributes : {R"(Build="Tiny" Wears="")", R"(Build="Broad" Wears="cape")",
                                   R"(Build="Broad" Wears="tail")", R"(Build="Broad" Wears="tee")"}) {
        EXPECT_THAT([&] { Dress(attributes, ""); },
                    testing::ThrowsMessage<Exception>(testing::StartsWith("Cast.xml:1")))
            << attributes;
    }
}

} // namespace
} // namespace backline
