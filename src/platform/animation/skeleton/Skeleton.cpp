/*
 * Loads a rig with its sheet and draws the figure as one batch of textured quads. Each draw starts
 * from the rest pose, lets the tracks change it, solves it into bone placements and hangs each
 * pin's picture on its bone. The pose and the buffers are members sized for the current rig, so
 * SetData must come before drawing.
 */
#include "platform/animation/skeleton/Skeleton.h"

namespace backline {
namespace {

constexpr std::array<glm::vec2, 4> QuadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

} // namespace

BACKLINE_MEMBERS(SkeletonData);

void SkeletonData::Read(const FieldContext& context, const Markup& markup) {
    Rig = SkeletonRig::Read(markup);
    if (const Markup* sheet = markup.Find("Sheet"))
        Sheet = ReadField<std::shared_ptr<Sprite>>(context, *sheet);
}

void Skeleton::SetData(std::shared_ptr<SkeletonData> data) {
    // FindClip hands out pointers into the old rig, which may be destroyed by the next line.
    Tracks = {};
    _data = std::move(data);
    if (!_data)
        return;
    _pose = _scratch = SkeletonPose(_data->Rig);
    _bones.resize(_data->Rig.Bones.size());
    // Room for one quad per pin, so that drawing need not grow the buffers.
    _vertices.reserve(_data->Rig.Pins.size() * QuadCorners.size());
    _indices.reserve(_data->Rig.Pins.size() * QuadIndices.size());
}

const SkeletonClip* Skeleton::FindClip(std::string_view name) const {
    return _data ? _data->Rig.FindClip(name) : nullptr;
}

void Skeleton::DrawFigure(Painter& painter, glm::vec2 origin, float scale, Color tint) {
    // With nothing playing, the limbs of the rest pose lie in a heap.
    if (!_data || !Tracks.GetCurrent(0))
        return;
    const SkeletonRig& rig = _data->Rig;
    _pose.Rest(rig);
    Tracks.Apply(_pose, _scratch);
    _pose.Solve(rig, _bones);

    _vertices.clear();
    _indices.clear();
    // The rig's y runs down and the painter's up, hence the minus.
    const glm::vec2 toPainter(scale * ScaleX, -scale);
    for (std::size_t index = 0; index < rig.Pins.size(); ++index) {
        const int shown = _pose.RegionOf(index);
        // A region read without a place on the sheet has size zero and is skipped.
        if (shown == SkeletonRig::None || rig.Regions[shown].SheetSize.x <= 0)
            continue;
        const auto& region = rig.Regions[shown];
        const auto& pin = rig.Pins[index];
        const glm::vec2 mirror(pin.Mirrored ? -1 : 1, 1);

        // Must precede the vertices: with four already stored, the second quad gets 4, 5, 6, 4, 6,
        // 7.
        for (const int corner : QuadIndices)
            _indices.push_back(static_cast<int>(_vertices.size()) + corner);
        for (const glm::vec2& corner : QuadCorners) {
            const glm::vec2 point = _bones[pin.Bone].Apply((region.Corner + region.Size * corner) * mirror);
            const glm::vec2 onSheet = region.SheetCorner + region.SheetSize * corner;
            _vertices.push_back({{origin + point * toPainter, 0}, {onSheet.x, 1 - onSheet.y}, tint});
        }
    }
    painter.DrawTriangles(_data->Sheet.get(), _vertices, _indices);
}

} // namespace backline
