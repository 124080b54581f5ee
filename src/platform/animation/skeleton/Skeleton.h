#pragma once

#include "platform/animation/skeleton/SkeletonTracks.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace backline {

/// A rig and the sheet that holds its pictures. docs/art.md describes the XML.
class SkeletonData : public Asset {
    BACKLINE_TYPE(Asset);

public:
    SkeletonRig Rig;
    std::shared_ptr<Sprite> Sheet;

    void Read(const FieldContext& context, const Markup& markup) override;
};

/// A moving cut-out figure: what the world's and the canvas's skeleton components have in common.
class Skeleton {
public:
    SkeletonTracks Tracks;
    /// -1 mirrors the figure.
    float ScaleX = 1;

    /// Null until it is set. Setting it empties the tracks.
    const std::shared_ptr<SkeletonData>& Data() const { return _data; }
    void SetData(std::shared_ptr<SkeletonData> data);
    /// Null when the rig has none of that name.
    const SkeletonClip* FindClip(std::string_view name) const;

protected:
    /// In one batch, with the rig's origin at `origin` and `scale` of the painter's units to one of the rig's.
    void DrawFigure(Painter& painter, glm::vec2 origin, float scale, Color tint);

private:
    std::shared_ptr<SkeletonData> _data;
    SkeletonPose _pose;
    SkeletonPose _scratch;
    std::vector<BonePlacement> _bones;
    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace backline
