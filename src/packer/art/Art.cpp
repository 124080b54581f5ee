/*
 * Converts each .svg source to a sprite at the matching place in the output, on all cores, reusing
 * the cached result while neither the drawing nor the code in the key has changed.
 */
#include "packer/Pack.h"
#include "packer/art/Svg.h"
#include "platform/base/Files.h"

namespace backline {
namespace {

void PackArt(Pack& pack) {
    // Computed once, before the jobs start, as they all share it.
    const std::string code = pack.CodeKey("src/packer/art/Svg.cpp") + pack.CodeKey("src/platform/render/Sprite.cpp");
    const auto sources = pack.AssetSources(".svg");
    pack.Parallel(sources.size(), [&](std::size_t index) {
        const auto& source = sources[index];
        const std::string svg = ReadFile(source);
        pack.Produce(pack.OutputOf(source, Sprite::Extension), code + svg,
                     [&] { return ConvertSvg(svg, pack.Describe(source)); });
    });
}

const PackStep step(PackStage::Convert, PackArt);

} // namespace
} // namespace backline
