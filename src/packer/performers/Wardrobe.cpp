/*
 * Collects SVG drawings as reusable pieces, then layers and colours them into the art for one
 * performer. Add parses a drawing once and keeps each part as raw text under its piece's id and
 * its region, with the colour marks still in it. Dress looks up the pieces worn and swaps those
 * marks for the performer's own colours, so one stored piece can serve many performers. A piece
 * has to be added before anyone is dressed in it.
 */
#include "packer/performers/Wardrobe.h"

#include "platform/base/Exception.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Color.h"

#include <pugixml.hpp>

#include <sstream>

namespace backline {
namespace {

std::string Printed(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// "top", "top.dark" or "top.light". Shades lean to violet and lights to cream, as under stage lamps.
std::string ColourOf(std::string_view token, const Markup& colours) {
    // Without a dot the search gives npos, which is cut to the token's size, so the tone is empty
    // and the base colour stays as it is.
    const auto dot = std::min(token.find('.'), token.size());
    const std::string_view tone = token.substr(dot);
    const auto base = ReadField<Color>({}, colours.Require(token.substr(0, dot)));
    glm::vec3 colour = glm::vec3(base.ToVector()) * 255.f;
    if (tone == ".dark")
        colour *= glm::vec3(0.78f, 0.68f, 0.76f);
    else if (tone == ".light")
        colour = glm::mix(colour, glm::vec3(255, 240, 245), 0.27f);
    else if (!tone.empty())
        colours.Fail(fmt::format("the wardrobe asks for an unknown tone, \"{}\"", token));
    // The conversion drops fractions: a red of 100 in ".light" becomes 100 * 0.73 + 255 * 0.27 =
    // 141.85, then 141, printed as 8D.
    const glm::ivec3 channels(colour);
    return fmt::format("#{:02X}{:02X}{:02X}", channels.r, channels.g, channels.b);
}

std::string Painted(std::string_view art, const Markup& colours) {
    std::string result;
    for (auto mark = art.find('$'); mark != art.npos; mark = art.find('$')) {
        // A mark runs up to the next double quote. In fill="$top.dark" the token is "top.dark",
        // and the quote stays in `art` to be copied with the text that follows.
        const auto end = std::min(art.find('"', mark), art.size());
        result += art.substr(0, mark);
        result += ColourOf(art.substr(mark + 1, end - mark - 1), colours);
        art.remove_prefix(end);
    }
    return result += art;
}

} // namespace

void Wardrobe::Add(std::string_view svg, std::string_view file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
        const auto line = std::ranges::count(svg.substr(0, parsed.offset), '\n') + 1;
        Throw(ExceptionType::Content, "{}:{}: {}", file, line, parsed.description());
    }
    for (const auto& definitions : document.child("svg").children("defs"))
        _definitions += Printed(definitions);
    for (const auto& piece : document.child("svg").children("g")) {
        const auto [entry, isNew] = _pieces.try_emplace(piece.attribute("id").value());
        if (!isNew)
            Throw(ExceptionType::Content, "{}: the wardrobe already has \"{}\"", file, entry->first);
        // A multimap keeps parts of the same region in the order they were added, which is the
        // order they are painted in.
        for (const auto& part : piece.children("g"))
            entry->second.emplace(part.attribute("data-region").value(), Printed(part));
    }
}

Outfit Wardrobe::Dress(const Markup& performer) const {
    Outfit outfit{.Definitions = _definitions, .ArtByRegion = {}};
    // SVG paints later elements over earlier ones, so "body" comes first to lie beneath everything
    // worn.
    const std::string wears = "body " + performer.Require("Wears").Text;
    for (const auto name : Split(wears, " ")) {
        const auto piece = _pieces.find(std::string(name));
        if (piece == _pieces.end())
            performer.Fail(fmt::format("the wardrobe has no \"{}\"", name));
        for (const auto& [region, art] : piece->second)
            outfit.ArtByRegion[region] += Painted(art, performer.Require("Colours"));
    }
    return outfit;
}

} // namespace backline
