#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Markup.h"

#include <glm/vec2.hpp>

namespace backline {

/// What a clip can change about a bone. `Bend` is read from the target of a limb: 1 bends the limb as the rig
/// says, -1 the other way, and values between point the joint at the viewer.
enum class BoneChannel { X, Y, Angle, ScaleX, ScaleY, Bend };
BACKLINE_ENUM(BoneChannel, X, Y, Angle, ScaleX, ScaleY, Bend)

/// A looping or one-off movement. Its keys are spread evenly over a period, so a groove is a short list of numbers.
struct SkeletonClip {
    struct Curve {
        int Bone = 0;
        BoneChannel Channel = BoneChannel::X;
        float Beats = 1;
        std::vector<float> Keys;

        /// Passes smoothly through the keys, and from the last back to the first.
        float At(float beat) const;
    };

    struct Flipbook {
        int Pin = 0;
        float Beats = 1;
        std::vector<int> Regions;

        int At(float beat) const;
    };

    /// Clips are written in beats, and last this long a beat until music sets another tempo.
    static constexpr float SecondsPerBeat = 0.5f;

    std::string Name;
    float Beats = 1;
    std::vector<Curve> Curves;
    std::vector<Flipbook> Flipbooks;

    float Duration() const { return Beats * SecondsPerBeat; }
};

/// The unchanging part of a cut-out figure: bones, the pictures pinned to them, and its clips.
/// Units are those of the drawings: y points down and angles are clockwise degrees.
struct SkeletonRig {
    static constexpr int None = -1;

    /// Parents come before their children, and targets before the limbs that reach for them.
    struct Bone {
        std::string Name;
        int Parent = None;
        glm::vec2 Position{0};
        /// When set, this bone and the next form a limb that puts the bone after them on the target.
        int Target = None;
        float Bend = 1;
    };

    /// A picture: its box around the joint, and where the sheet holds it, in fractions from the top left.
    /// A region that is not on the sheet shows nothing.
    struct Region {
        std::string Name;
        glm::vec2 Corner{0};
        glm::vec2 Size{0};
        glm::vec2 SheetCorner{0};
        glm::vec2 SheetSize{0};
    };

    /// Holds one picture to a bone. Pins are drawn in order.
    struct Pin {
        std::string Name;
        int Bone = 0;
        int Region = None;
        bool Mirrored = false;
    };

    std::vector<Bone> Bones;
    std::vector<Region> Regions;
    std::vector<Pin> Pins;
    std::vector<SkeletonClip> Clips;

    /// Reads the `Bone`, `Region`, `Pin` and `Clip` children. Throws Content on a name that is not declared before its
    /// use.
    static SkeletonRig Read(const Markup& markup);

    const SkeletonClip* FindClip(std::string_view name) const;
};

} // namespace backline
