/*
 * Reads and writes a material's colours by member name, and hands its tint and effects to a
 * painter. GetColor and SetColor both go through Property, which throws for an unknown name before
 * anything is touched.
 */
#include "platform/render/Material.h"

#include "platform/base/Exception.h"
#include "platform/render/Painter.h"

namespace backline {
namespace {

const MemberInfo& Property(std::string_view name) {
    const MemberInfo* member = Material::StaticTypeInfo().Find(name);
    if (!member)
        Throw(ExceptionType::KeyNotFound, "A material has no property \"{}\"", name);
    return *member;
}

} // namespace

BACKLINE_MEMBERS(Material, Texture, Color, TextureOffset, TextureScale, Additive, Dissolve, Desaturation, ShadeColor,
                 TowardsLight);

Color Material::GetColor(std::string_view property) {
    backline::Color color;
    Property(property).Get(*this, [&](ValueRef value) { color = value.As<backline::Color>(); });
    return color;
}

void Material::SetColor(std::string_view property, backline::Color color) {
    Property(property).Set(*this, ValueRef(color));
}

void Material::ApplyTo(Painter& painter) const {
    painter.MultiplyTint(Color);
    // The tint multiplies what the painter already has, but an effect replaces it. Values of zero
    // or less are skipped, which leaves the painter's current setting in force.
    if (Additive > 0)
        painter.SetAdditive(Additive);
    if (Dissolve > 0)
        painter.SetDissolve(Dissolve);
    if (Desaturation > 0)
        painter.SetDesaturation(Desaturation);
}

} // namespace backline
