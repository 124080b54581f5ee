/*
 * Turns a rig's channel values into bone placements. A pose is reset, overwritten by clips and
 * perhaps blended with another of the same rig; Solve then walks the bones once, parents before
 * children. Bones with a target take the next two along as a limb.
 */
#include "platform/animation/skeleton/SkeletonPose.h"

#include <glm/gtx/rotate_vector.hpp>

#include <algorithm>
#include <cmath>

namespace backline {

namespace {

glm::vec2 Turned(glm::vec2 vector, float degrees) {
    return glm::rotate(vector, glm::radians(degrees));
}

/// A limb bone is drawn hanging down; this turns and stretches it to span two joints.
BonePlacement Spanning(glm::vec2 from, glm::vec2 to, float drawnLength) {
    const glm::vec2 span = to - from;
    // A span pointing along positive y gives angle 0, one along positive x gives -90.
    return {from, glm::degrees(std::atan2(-span.x, span.y)), {1, glm::length(span) / drawnLength}};
}

glm::vec2 MiddleJoint(glm::vec2 start, glm::vec2 end, float upper, float lower, float bend) {
    const float distance = std::max(glm::distance(start, end), 1.f);
    const glm::vec2 forward = (end - start) / distance;
    // Out of reach, the limb stays straight and is stretched: lengths 30 and 20 over a distance of
    // 100 put the joint at 60.
    if (distance >= upper + lower)
        return start + forward * (distance * upper / (upper + lower));

    // The law of cosines: lengths 30 and 40 over a distance of 50 give 18 along and 24 aside. The
    // clamp keeps the root below real when the target is too near.
    const float along =
        std::clamp((distance * distance + upper * upper - lower * lower) / (2 * distance), -upper, upper);
    const float aside = std::sqrt(upper * upper - along * along) * bend;
    return start + forward * along + glm::vec2(-forward.y, forward.x) * aside;
}

} // namespace

glm::vec2 BonePlacement::Apply(glm::vec2 point) const {
    return Position + Turned(point * Scale, Angle);
}

SkeletonPose::SkeletonPose(const SkeletonRig& rig) : _bones(rig.Bones.size()), _regions(rig.Pins.size()) {
    Rest(rig);
}

void SkeletonPose::Rest(const SkeletonRig& rig) {
    // In the order of BoneChannel, whose values index the array.
    std::ranges::fill(_bones, std::array{0.f, 0.f, 0.f, 1.f, 1.f, 1.f});
    std::ranges::transform(rig.Pins, _regions.begin(), &SkeletonRig::Pin::Region);
}

void SkeletonPose::Apply(const SkeletonClip& clip, float beat) {
    for (const auto& curve : clip.Curves)
        _bones[curve.Bone][static_cast<std::size_t>(curve.Channel)] = curve.At(beat);
    for (const auto& flipbook : clip.Flipbooks)
        _regions[flipbook.Pin] = flipbook.At(beat);
}

void SkeletonPose::BlendTo(const SkeletonPose& other, float weight) {
    for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
        // Angles blend as plain numbers: halfway from 350 to 10 is 180, not 0.
        std::ranges::transform(_bones[bone], other._bones[bone], _bones[bone].begin(),
                               [weight](float from, float to) { return std::lerp(from, to, weight); });
    }
    _regions = other._regions;
}

void SkeletonPose::Solve(const SkeletonRig& rig, std::span<BonePlacement> placements) const {
    using enum BoneChannel;
    // Parents and targets are already placed, since the rig reader accepts only names of earlier
    // bones.
    for (int index = 0; index < std::ssize(rig.Bones); ++index) {
        const auto& bone = rig.Bones[index];
        const auto parent = bone.Parent == SkeletonRig::None ? BonePlacement{} : placements[bone.Parent];
        const glm::vec2 offset = bone.Position + glm::vec2(Value(index, X), Value(index, Y));
        const glm::vec2 joint = parent.Position + Turned(offset, parent.Angle);
        if (bone.Target == SkeletonRig::None) {
            placements[index] = {
                joint, parent.Angle + Value(index, Angle), {Value(index, ScaleX), Value(index, ScaleY)}};
            continue;
        }

        const auto target = placements[bone.Target];
        // The two bones below give the lengths by their resting Y; their own channels are not
        // read.
        const float upper = rig.Bones[index + 1].Position.y;
        const float lower = rig.Bones[index + 2].Position.y;
        const glm::vec2 middle =
            MiddleJoint(joint, target.Position, upper, lower, bone.Bend * Value(bone.Target, Bend));
        placements[index] = Spanning(joint, middle, upper);
        placements[++index] = Spanning(middle, target.Position, lower);
        // The limb's end takes over the target's position, angle and scale. The index has now
        // passed all three bones.
        placements[++index] = target;
    }
}

} // namespace backline
