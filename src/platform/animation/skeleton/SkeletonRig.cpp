/*
 * Reads a rig from markup and samples its looping clips. Elements are read in document order and
 * names become indices at once, so a bone, region, pin or clip must stand before whatever refers
 * to it. Poses rely on this order and on the limb check that follows the last element. Curves and
 * flipbooks map a beat to a place among evenly spaced keys, wrapping from the last to the first.
 */
#include "platform/animation/skeleton/SkeletonRig.h"

#include "platform/scene/Asset.h"

#include <glm/gtx/spline.hpp>

namespace backline {
namespace {

template <class T>
T FieldOr(const Markup& markup, std::string_view name, T fallback) {
    const Markup* field = markup.Find(name);
    return field ? ReadField<T>({}, *field) : fallback;
}

std::vector<Markup> Words(const Markup& field) {
    std::vector<Markup> words;
    for (const auto word : Split(field.Text, " "))
        words.push_back(field.Piece(word));
    // Sampling divides the period among the keys and wraps by their count, so an empty list must
    // not get through.
    if (words.empty())
        field.Fail(fmt::format("{} is empty", field.Name));
    return words;
}

// Gives None for an absent field but fails on an unknown name. Of equal names the first wins.
template <class T>
int IndexOf(const std::vector<T>& items, const Markup* name) {
    if (!name)
        return SkeletonRig::None;
    const auto found = std::ranges::find(items, name->Text, &T::Name);
    if (found == items.end())
        name->Fail(fmt::format("the rig has no \"{}\" before this", name->Text));
    return static_cast<int>(found - items.begin());
}

float ReadBeats(const Markup& markup, std::string_view name, float fallback) {
    const float beats = FieldOr(markup, name, fallback);
    // Written this way round so that NaN fails too; sampling divides by this number.
    if (!(beats > 0))
        markup.Fail(fmt::format("{} must be above zero", name));
    return beats;
}

// Each field besides Bone and Every names a channel and becomes a curve of its own. Angle keys "0
// 20 0 -20" with Every 2 lie at beats 0, 0.5, 1 and 1.5.
void ReadMove(const SkeletonRig& rig, const Markup& move, SkeletonClip& clip) {
    for (const Markup& keys : move.Children) {
        if (keys.Name == "Bone" || keys.Name == "Every")
            continue;
        auto& curve = clip.Curves.emplace_back();
        curve.Bone = IndexOf(rig.Bones, &move.Require("Bone"));
        curve.Channel = ReadField<BoneChannel>({}, keys.Piece(keys.Name));
        curve.Beats = ReadBeats(move, "Every", clip.Beats);
        for (const Markup& key : Words(keys))
            curve.Keys.push_back(ReadField<float>({}, key));
    }
}

void ReadShow(const SkeletonRig& rig, const Markup& show, SkeletonClip& clip) {
    auto& flipbook = clip.Flipbooks.emplace_back();
    flipbook.Pin = IndexOf(rig.Pins, &show.Require("Pin"));
    flipbook.Beats = ReadBeats(show, "Every", clip.Beats);
    // The name is never null here, so a flipbook cannot show None; a pin is blank only through its
    // own missing Region.
    for (const Markup& name : Words(show.Require("Regions")))
        flipbook.Regions.push_back(IndexOf(rig.Regions, &name));
}

SkeletonClip ReadClip(const SkeletonRig& rig, const Markup& markup) {
    // Inherited curves come first, so the clip's own overwrite them.
    SkeletonClip clip;
    if (const Markup* base = markup.Find("From"))
        clip = rig.Clips[IndexOf(rig.Clips, base)];
    clip.Name = markup.Require("Name").Text;
    // Inherited curves and flipbooks keep the period they were read with; a new length affects
    // only lines that follow without Every.
    clip.Beats = ReadBeats(markup, "Beats", clip.Beats);
    for (const Markup* line : markup.Elements()) {
        if (line->Name == "Move")
            ReadMove(rig, *line, clip);
        else
            ReadShow(rig, *line, clip);
    }
    return clip;
}

SkeletonRig::Bone ReadBone(const SkeletonRig& rig, const Markup& markup) {
    return {.Name = markup.Require("Name").Text,
            .Parent = IndexOf(rig.Bones, markup.Find("Parent")),
            .Position = {FieldOr(markup, "X", 0.f), FieldOr(markup, "Y", 0.f)},
            .Target = IndexOf(rig.Bones, markup.Find("Reaches")),
            .Bend = FieldOr(markup, "Bend", 1.f)};
}

SkeletonRig::Region ReadRegion(const Markup& markup) {
    const auto box = ReadField<glm::vec4>({}, markup.Require("Box"));
    // Without a place on the sheet the size stays zero, and the region is not drawn.
    const auto place = FieldOr(markup, "OnSheet", glm::vec4(0));
    return {markup.Require("Name").Text, {box.x, box.y}, {box.z, box.w}, {place.x, place.y}, {place.z, place.w}};
}

SkeletonRig::Pin ReadPin(const SkeletonRig& rig, const Markup& markup) {
    return {.Name = markup.Require("Name").Text,
            .Bone = IndexOf(rig.Bones, &markup.Require("Bone")),
            .Region = IndexOf(rig.Regions, markup.Find("Region")),
            .Mirrored = FieldOr(markup, "Mirrored", false)};
}

// A bone with a target needs the next two entries as its child and grandchild, because Solve takes
// them by position in the list. Their Y must be above zero, as the limb's lengths are divided by.
void CheckLimbs(const SkeletonRig& rig, const Markup& markup) {
    const auto hangsFromPrevious = [&](int index) {
        return index < std::ssize(rig.Bones) && rig.Bones[index].Parent == index - 1 && rig.Bones[index].Position.y > 0;
    };
    for (int upper = 0; upper < std::ssize(rig.Bones); ++upper) {
        const auto& bone = rig.Bones[upper];
        if (bone.Target != SkeletonRig::None && !(hangsFromPrevious(upper + 1) && hangsFromPrevious(upper + 2)))
            markup.Fail(fmt::format("two bones must hang in a chain below \"{}\"", bone.Name));
    }
}

// Beat 5 in a period of 4 with 8 keys gives 1 / 4 * 8 = 2, the third key.
float KeyPosition(float beat, float period, std::size_t keys) {
    return std::fmod(beat, period) / period * static_cast<float>(keys);
}

} // namespace

float SkeletonClip::Curve::At(float beat) const {
    const std::size_t count = Keys.size();
    const float position = KeyPosition(beat, Beats, count);
    const auto index = static_cast<std::size_t>(position);
    const auto key = [&](std::size_t offset) { return glm::vec1(Keys[(index + offset) % count]); };
    // The spline passes through the keys and needs one neighbour on either side; count - 1 steps
    // back by wrapping. Keys 0, 10, 0, -10 over 4 beats give 6.25 at beat 0.5, where a straight
    // line would give 5.
    return glm::catmullRom(key(count - 1), key(0), key(1), key(2), position - static_cast<float>(index)).x;
}

int SkeletonClip::Flipbook::At(float beat) const {
    // Holds each region until the next is due. The remainder guards against rounding up to the
    // full count at the very end of a period.
    return Regions[static_cast<std::size_t>(KeyPosition(beat, Beats, Regions.size())) % Regions.size()];
}

SkeletonRig SkeletonRig::Read(const Markup& markup) {
    SkeletonRig rig;
    for (const Markup* element : markup.Elements()) {
        if (element->Name == "Bone")
            rig.Bones.push_back(ReadBone(rig, *element));
        else if (element->Name == "Region")
            rig.Regions.push_back(ReadRegion(*element));
        else if (element->Name == "Pin")
            rig.Pins.push_back(ReadPin(rig, *element));
        else if (element->Name == "Clip")
            rig.Clips.push_back(ReadClip(rig, *element));
    }
    // Waits for the whole list, since a limb's lower bones come after the one that reaches.
    CheckLimbs(rig, markup);
    return rig;
}

// The pointer leads into the Clips vector, so it holds only while this rig stays in place and
// unchanged.
const SkeletonClip* SkeletonRig::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &SkeletonClip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

} // namespace backline
