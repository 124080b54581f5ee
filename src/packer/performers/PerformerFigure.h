#pragma once

#include "packer/performers/Wardrobe.h"
#include "platform/animation/skeleton/SkeletonRig.h"

namespace backline {

/// One member of the cast: the shared rig fitted to their build, in their outfit.
class PerformerFigure {
public:
    /// The pictures of the regions on one sheet, and the `SkeletonData` that points into it.
    struct Skin {
        std::string SheetSvg;
        std::string SkeletonXml;
    };

    /// `rig` holds the builds beside the bones, regions, slots and clips.
    PerformerFigure(Markup rig, const Markup& performer, const Wardrobe& wardrobe);

    Skin MakeSkin(std::string_view sheetName) const;
    /// The whole figure at one beat of a clip.
    std::string FullLengthSvg(std::string_view clip, float beat) const;
    /// Head and shoulders, without the instrument.
    std::string PortraitSvg(std::string_view clip) const;
    /// From the waist up, for dialogues.
    std::string HalfLengthSvg(std::string_view clip) const;

private:
    /// A window on the figure, measured from one of its bones.
    struct Framing {
        std::string_view Bone;
        glm::vec2 Corner;
        glm::vec2 Size;
        float Scale;
        bool WithProps;
    };

    void FitToBuild(const Markup& build);
    std::string StillSvg(std::string_view clip, float beat, const Framing& framing) const;
    std::string Document(glm::vec2 corner, glm::vec2 size, float scale, std::string_view body) const;

    Markup _markup;
    SkeletonRig _rig;
    Outfit _outfit;
};

} // namespace backline
