#pragma once

#include "platform/animation/skeleton/SkeletonRig.h"

#include <span>

namespace backline {

/// Where a bone ends up, in the space of the whole figure. Scale is not handed down to children.
struct BonePlacement {
    glm::vec2 Position{0};
    float Angle = 0;
    glm::vec2 Scale{1};

    /// A point of a picture pinned to the bone, in the figure's space.
    glm::vec2 Apply(glm::vec2 point) const;
};

/// One moment of a rig: how far each bone is from rest, and what each pin shows. Only construction allocates.
class SkeletonPose {
public:
    SkeletonPose() = default;
    explicit SkeletonPose(const SkeletonRig& rig);

    void Rest(const SkeletonRig& rig);
    /// Overwrites what the clip keys and leaves the rest.
    void Apply(const SkeletonClip& clip, float beat);
    /// Moves towards the other pose; pictures cannot blend, so they switch at once.
    void BlendTo(const SkeletonPose& other, float weight);
    /// Places every bone, bending each limb so that its end lands on its target.
    void Solve(const SkeletonRig& rig, std::span<BonePlacement> placements) const;

    float Value(int bone, BoneChannel channel) const { return _bones[bone][static_cast<std::size_t>(channel)]; }
    int RegionOf(std::size_t pin) const { return _regions[pin]; }

private:
    std::vector<std::array<float, EnumEntries<BoneChannel>.size()>> _bones;
    std::vector<int> _regions;
};

} // namespace backline
