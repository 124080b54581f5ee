/*
 * Packs the pictures, skeletons and objects of the whole cast as a step of the convert stage.
 * CastPacker loads the wardrobe, the rig and the shared clips once; Run then handles the members
 * in parallel, building a PerformerFigure for each from these shared parts and the clips of its
 * role. Speakers get one picture per expression, performers a set of stills, a sheet, a skeleton
 * and two objects.
 */
#include "packer/Pack.h"
#include "packer/art/Svg.h"
#include "packer/performers/PerformerFigure.h"
#include "platform/base/Files.h"

namespace backline {
namespace {

/// `Pose` has a key on each of these beats, so that neighbours in a list stand differently.
constexpr int StillPoses = 3;

class CastPacker {
public:
    // The other members are already set when this body runs, by the initialisers at the end of the
    // class.
    explicit CastPacker(Pack& pack) : _pack(pack), _folder(pack.Content() / "performers") {
        for (const auto& file : ListFiles(_folder / "wardrobe", ".svg"))
            _wardrobe.Add(ReadFile(file), pack.Describe(file));
    }

    void Run() const {
        const Markup cast = Read("Cast.xml");
        const auto members = cast.Elements();
        // The tasks read the shared members without changing them, and each uses its own rig. The
        // member pointers lead into the cast, which has to outlive this call.
        _pack.Parallel(members.size(), [&](std::size_t index) {
            const Markup& member = *members[index];
            const Markup roleClips = Read(fmt::format("clips/{}.xml", member.Require("Role").Text));
            const PerformerFigure figure(RigWith(roleClips), member, _wardrobe);
            if (member.Name == "Speaker")
                PackSpeaker(figure, member.Require("Name").Text, roleClips);
            else
                PackPerformer(figure, ReadField<int>({}, member.Require("Id")));
        });
    }

private:
    Markup Read(const std::string& name) const {
        return Markup::Parse(ReadFile(_folder / name), _pack.Describe(_folder / name));
    }

    Markup RigWith(const Markup& roleClips) const {
        // Copied for each figure, since fitting it to a build changes the markup.
        Markup rig = _rig;
        std::ranges::copy(_sharedClips.Children, std::back_inserter(rig.Children));
        std::ranges::copy(roleClips.Children, std::back_inserter(rig.Children));
        return rig;
    }

    void PackPicture(const std::string& name, const std::string& svg) const {
        // The picture's key joins the converter's code with the SVG, so a change in either gives a
        // new key.
        _pack.Produce(name + std::string(Sprite::Extension), _converter + svg, [&] { return ConvertSvg(svg, name); });
    }

    void PackSpeaker(const PerformerFigure& figure, std::string_view name, const Markup& expressions) const {
        // Each clip in the role's file is an expression, and its name ends the picture's name.
        for (const Markup* clip : expressions.Elements()) {
            const std::string_view expression = clip->TextOf("Name");
            PackPicture(fmt::format("resources/Art/Speakers/{}_{}", name, expression),
                        figure.HalfLengthSvg(expression));
        }
    }

    void PackPerformer(const PerformerFigure& figure, int id) const {
        const auto inBundle = [id](std::string_view prefix, std::string_view suffix = {}) {
            return fmt::format("bundles/performers/{}{}{}", prefix, id, suffix);
        };
        // Neighbouring ids take different beats: 7 gives beat 1, 8 gives 2 and 9 gives 0.
        PackPicture(inBundle("PerformerFigure_"), figure.FullLengthSvg("Pose", static_cast<float>(id % StillPoses)));
        PackPicture(inBundle("PerformerPortrait_"), figure.PortraitSvg("Portrait"));
        PackPicture(inBundle("PerformerSpeaker_"), figure.HalfLengthSvg("Portrait"));

        // The sheet's name goes into the skeleton and must match the file written next:
        // performer7_sheet for id 7. The objects below name performer7_skeleton in the same way.
        const auto skin = figure.MakeSkin(fmt::format("performer{}_sheet", id));
        PackPicture(inBundle("performer", "_sheet"), skin.SheetSvg);
        _pack.Write(inBundle("performer", "_skeleton.xml"), skin.SkeletonXml);
        // Writes two objects that share the skeleton and differ in the canvas flag, such as
        // performer7.xml and performer7_ui.xml.
        for (const bool onCanvas : {false, true}) {
            _pack.Write(inBundle("performer", onCanvas ? "_ui.xml" : ".xml"),
                        fmt::format(R"(<Object from="{}" skeleton="performer{}_skeleton" canvas="{}"/>)",
                                    "Prefabs/Performance/PerformerTemplate/Graphics", id, onCanvas));
        }
    }

    Pack& _pack;
    std::filesystem::path _folder;
    // Initialisers run in the order of declaration. This one needs the pack, and the two after it
    // call Read, which needs the folder too, so both must stay above.
    std::string _converter = _pack.CodeKey("src/packer/art/Svg.cpp") + _pack.CodeKey("src/platform/render/Sprite.cpp");
    Markup _rig = Read("Rig.xml");
    Markup _sharedClips = Read("clips/Shared.xml");
    Wardrobe _wardrobe;
};

// Built at start-up, before main; the packer itself is made when the step runs.
const PackStep step(PackStage::Convert, [](Pack& pack) { CastPacker(pack).Run(); });

} // namespace
} // namespace backline
