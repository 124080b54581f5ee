/*
 * Draws one performer from the shared rig. The constructor dresses them and stretches the rig's
 * markup to their build, then reads the finished rig from it. From there two paths lead out:
 * MakeSkin packs the pictures of the regions on a sheet and writes a skeleton that points into it,
 * while StillSvg poses the rig and draws the regions in place as one picture. Both take their art
 * from the outfit and wrap it through Document.
 */
#include "packer/performers/PerformerFigure.h"

#include "platform/animation/skeleton/SkeletonPose.h"
#include "platform/scene/Asset.h"

namespace backline {

namespace {

constexpr float SheetWidth = 1100;
/// Keeps neighbours out of each other's edges when the sheet is drawn small.
constexpr float SheetGap = 10;

/// The element of that kind with that `Name`, or null.
Markup* FindNamed(Markup& rig, std::string_view kind, std::string_view name) {
    // Searches direct children only. The result points into the list of children, so adding a
    // child to the rig makes it invalid.
    const auto found = std::ranges::find_if(
        rig.Children, [&](const Markup& child) { return child.Name == kind && child.TextOf("Name") == name; });
    return found == rig.Children.end() ? nullptr : &*found;
}

/// The element's `Wide` and `Long` each name a measure of the build.
glm::vec2 StretchOf(const Markup& element, const Markup& build) {
    // An axis left out, or one naming a measure the build lacks, gives 1 and so stays as drawn. If
    // Wide names a measure of 1.2 and Long is absent, the stretch is (1.2, 1).
    const auto measure = [&](std::string_view axis) {
        const Markup* value = build.Find(element.TextOf(axis));
        return value ? ReadField<float>({}, *value) : 1.f;
    };
    return {measure("Wide"), measure("Long")};
}

// Null is accepted, since a bone may leave out X or Y.
void Stretch(Markup* length, float factor) {
    if (length)
        length->Text = fmt::to_string(ReadField<float>({}, *length) * factor);
}

// Goes in at the front, which shifts the other children and invalidates pointers to them.
void AddAttribute(Markup& element, std::string_view name, std::string_view text) {
    Markup attribute = element.Piece(text);
    attribute.Name = name;
    element.Children.insert(element.Children.begin(), std::move(attribute));
}

/// A rig holds only names and numbers, so nothing needs escaping.
std::string ToXml(const Markup& element) {
    // Attributes and child elements are gathered apart, so their order among each other does not
    // matter. An element's own text is not written.
    std::string attributes;
    std::string body;
    for (const Markup& child : element.Children) {
        if (child.IsAttribute)
            attributes += fmt::format(R"( {}="{}")", child.Name, child.Text);
        else
            body += ToXml(child);
    }
    return fmt::format("<{0}{1}>{2}</{0}>\n", element.Name, attributes, body);
}

std::string BoxText(glm::vec2 corner, glm::vec2 size) {
    return fmt::format("{} {} {} {}", corner.x, corner.y, size.x, size.y);
}

// Tells what a performer holds or plays from the body, going by the pin's name; StillSvg leaves
// these out when the framing has no props.
bool IsProp(const SkeletonRig::Pin& pin) {
    return pin.Name == "instrument" || pin.Name == "kit" || pin.Name.starts_with("cymbal") ||
           pin.Name.starts_with("held");
}

struct Shelves {
    std::vector<glm::vec2> Corners;
    glm::vec2 Size;
};

/// The regions must be sorted tallest first.
Shelves Shelve(const std::vector<SkeletonRig::Region>& regions) {
    // Fills rows from left to right. Size.y is the lowest edge so far plus the gap, so a new row
    // starts there clear of those above. Regions of 600x300, 400x200 and 200x100 land at (10, 10),
    // (620, 10) and, as 1030 + 200 + 10 exceeds 1100, at (10, 320); the sheet is then 430 high.
    // Taking the tallest first keeps rows from wasting height.
    Shelves shelves{{}, {SheetWidth, 0}};
    glm::vec2 cursor(SheetGap);
    for (const auto& region : regions) {
        if (cursor.x + region.Size.x + SheetGap > SheetWidth)
            cursor = {SheetGap, shelves.Size.y};
        shelves.Corners.push_back(cursor);
        shelves.Size.y = std::max(shelves.Size.y, cursor.y + region.Size.y + SheetGap);
        cursor.x += region.Size.x + SheetGap;
    }
    return shelves;
}

} // namespace

PerformerFigure::PerformerFigure(Markup rig, const Markup& performer, const Wardrobe& wardrobe)
    : _markup(std::move(rig)), _outfit(wardrobe.Dress(performer)) {
    const Markup* build = FindNamed(_markup, "Build", performer.Require("Build").Text);
    if (!build)
        performer.Fail(fmt::format("the rig has no build \"{}\"", performer.TextOf("Build")));
    // Art for an unknown region would otherwise go unseen, because drawing starts from the rig's
    // regions and looks up the art for each.
    for (const auto& [region, art] : _outfit.ArtByRegion) {
        if (!FindNamed(_markup, "Region", region))
            performer.Fail(fmt::format("a piece draws on \"{}\", which is no region of the rig", region));
    }
    // Must come before the rig is read, as it changes the markup from which the rig is made. It
    // edits text and adds no children to the rig, so the pointer to the build stays valid.
    FitToBuild(*build);
    _rig = SkeletonRig::Read(_markup);
}

void PerformerFigure::FitToBuild(const Markup& build) {
    // A reading of the markup before the changes, so the stretches below work from the original
    // sizes. Its names come from the same markup, which is why the lookups below are used without
    // a null test.
    const auto asDrawn = SkeletonRig::Read(_markup);
    for (const auto& bone : asDrawn.Bones) {
        Markup& element = *FindNamed(_markup, "Bone", bone.Name);
        const glm::vec2 stretch = StretchOf(element, build);
        Stretch(element.Find("X"), stretch.x);
        Stretch(element.Find("Y"), stretch.y);
    }
    for (const auto& region : asDrawn.Regions) {
        Markup& element = *FindNamed(_markup, "Region", region.Name);
        const glm::vec2 stretch = StretchOf(element, build);
        // Box and art get the same stretch, so the picture still fills its region. With (1.2, 1),
        // a box of -50 -100 100 200 becomes -60 -100 120 200.
        element.Find("Box")->Text = BoxText(region.Corner * stretch, region.Size * stretch);
        if (const auto art = _outfit.ArtByRegion.find(region.Name); art != _outfit.ArtByRegion.end())
            art->second = fmt::format(R"svg(<g transform="scale({} {})">{}</g>)svg", stretch.x, stretch.y, art->second);
    }
}

PerformerFigure::Skin PerformerFigure::MakeSkin(std::string_view sheetName) const {
    auto drawn = _rig.Regions;
    // Regions without art take no room on the sheet and get no OnSheet attribute.
    std::erase_if(drawn, [this](const auto& region) { return !_outfit.ArtByRegion.contains(region.Name); });
    std::ranges::stable_sort(drawn, std::greater{}, [](const auto& region) { return region.Size.y; });
    const auto shelves = Shelve(drawn);
    const glm::vec2 size = glm::ceil(shelves.Size);

    // Works on a copy, because the figure's own markup must stay as it is for later calls.
    Markup skeleton = _markup;
    skeleton.Name = "SkeletonData";
    AddAttribute(skeleton, "Sheet", sheetName);
    std::string body;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto& region = drawn[index];
        const glm::vec2 corner = shelves.Corners[index];
        // The nested picture's viewBox is the region's own box, so art drawn around the region's
        // origin lands at its corner on the sheet.
        body += fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{}">{}</svg>)", corner.x, corner.y,
                            region.Size.x, region.Size.y, BoxText(region.Corner, region.Size),
                            _outfit.ArtByRegion.at(region.Name));
        // Given as fractions of the sheet, so it holds at whatever size the sheet is drawn: a
        // region 550 wide on a sheet of 1100 gets 0.5.
        AddAttribute(*FindNamed(skeleton, "Region", region.Name), "OnSheet",
                     BoxText(corner / size, region.Size / size));
    }
    return {Document({0, 0}, size, 1, body), ToXml(skeleton)};
}

std::string PerformerFigure::FullLengthSvg(std::string_view clip, float beat) const {
    return StillSvg(clip, beat, {"root", {-300, -780}, {600, 800}, 0.8f, true});
}

std::string PerformerFigure::PortraitSvg(std::string_view clip) const {
    return StillSvg(clip, 0, {"head", {-180, -250}, {360, 360}, 1, false});
}

// At a scale of 1.6 the picture measures 704 by 800 pixels.
std::string PerformerFigure::HalfLengthSvg(std::string_view clip) const {
    return StillSvg(clip, 0, {"head", {-220, -260}, {440, 500}, 1.6f, true});
}

std::string PerformerFigure::StillSvg(std::string_view clipName, float beat, const Framing& framing) const {
    const auto* clip = _rig.FindClip(clipName);
    const auto anchor = std::ranges::find(_rig.Bones, framing.Bone, &SkeletonRig::Bone::Name);
    if (!clip || anchor == _rig.Bones.end())
        _markup.Fail(fmt::format("the rig lacks the clip \"{}\" or the bone \"{}\"", clipName, framing.Bone));
    SkeletonPose pose(_rig);
    // The clip has to be applied before Solve, which turns the pose into the placement of each
    // bone.
    pose.Apply(*clip, beat);
    std::vector<BonePlacement> bones(_rig.Bones.size());
    pose.Solve(_rig, bones);

    std::string body;
    // Pins are drawn in the rig's order, so later ones cover earlier ones. A pin is passed over if
    // the pose shows no region on it or the outfit has no art for that region.
    for (std::size_t index = 0; index < _rig.Pins.size(); ++index) {
        const auto& pin = _rig.Pins[index];
        if (pose.RegionOf(index) == SkeletonRig::None || (!framing.WithProps && IsProp(pin)))
            continue;
        const auto art = _outfit.ArtByRegion.find(_rig.Regions[pose.RegionOf(index)].Name);
        if (art == _outfit.ArtByRegion.end())
            continue;
        const auto& bone = bones[pin.Bone];
        // SVG applies these from right to left: the art is scaled, then turned, then moved to its
        // bone. A mirrored pin flips it through a negative width.
        body += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})">{}</g>)svg", bone.Position.x,
                            bone.Position.y, bone.Angle, pin.Mirrored ? -bone.Scale.x : bone.Scale.x, bone.Scale.y,
                            art->second);
    }
    // The window follows the bone in its pose: with the head at (10, -600), a corner of (-180,
    // -250) becomes (-170, -850).
    return Document(bones[anchor - _rig.Bones.begin()].Position + framing.Corner, framing.Size, framing.Scale, body);
}

std::string PerformerFigure::Document(glm::vec2 corner, glm::vec2 size, float scale, std::string_view body) const {
    // The scale changes the size in pixels and not the viewBox, so the body keeps the figure's own
    // units. The outfit's definitions are included for the art that refers to them.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" viewBox="{}" )"
                       R"(data-density="1" stroke-linecap="round" stroke-linejoin="round">{}{}</svg>)",
                       size.x * scale, size.y * scale, BoxText(corner, size), _outfit.Definitions, body);
}

} // namespace backline
