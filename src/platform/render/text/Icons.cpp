/*
 * Makes sprites out of the glyphs of an icon font, looked up by name, and shares each one it has
 * made with later calls. Names without a glyph are not remembered and are looked up afresh.
 */
#include "platform/render/text/Icons.h"

#include "platform/base/Global.h"
#include "platform/render/Sprite.h"
#include "platform/render/text/Fonts.h"

namespace backline {
namespace {

constexpr std::string_view Typeface = "Material Design Icons";
constexpr float Units = 96;
constexpr int Pixels = 384;

struct KnownIcons : std::map<std::string, std::shared_ptr<Sprite>, std::less<>> {};

} // namespace

std::shared_ptr<Sprite> FindIcon(std::string_view name) {
    auto& known = Global<KnownIcons>();
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    const auto glyph = name.empty() ? std::nullopt : Fonts::FindGlyph(Typeface, name);
    if (!glyph)
        return nullptr;
    // The glyph is drawn at 384 pixels or at a halving of that: two halvings give 96.
    auto icon =
        std::make_shared<Sprite>(SpriteShape{.Size = glm::vec2(Units)}, glm::ivec2(Pixels), [glyph](int halvings) {
            return Fonts::DrawCentered(Typeface, *glyph, Pixels >> halvings);
        });
    known.emplace(name, icon);
    return icon;
}

} // namespace backline
