/*
 * Holds the checks behind the field readers, which end in Markup::Fail when the text does not fit.
 * RefuseUnknown works only after MapFields has run, since each field it maps adds its name to the
 * known ones.
 */
#include "platform/base/Fields.h"

#include "platform/base/Ranges.h"

#include <fmt/format.h>

#include <algorithm>

namespace backline {

void FieldMap::RefuseUnknown() const {
    for (const Markup& field : _markup.Children) {
        if (!Contains(_known, field.Name))
            field.Fail(
                fmt::format("{} has no field {} (it has {})", _markup.Name, field.Name, fmt::join(_known, ", ")));
    }
}

bool detail::ReadBoolean(const Markup& markup) {
    if (markup.Text != "true" && markup.Text != "false")
        FailField(markup, "true or false");
    return markup.Text == "true";
}

void detail::ReadFloats(const Markup& markup, std::span<float> values) {
    const auto pieces = Split(markup.Text, " \n");
    // For three values, "2" gives 2 2 2, "1 2" sets the first two and leaves the third, and four
    // pieces fail.
    if (pieces.size() != 1 && pieces.size() != values.size() && !(pieces.size() == 2 && values.size() == 3))
        FailField(markup, fmt::format("{} numbers", values.size()));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto number = ParseNumber<float>(pieces[i]);
        if (!number)
            FailField(markup, fmt::format("{} numbers", values.size()));
        values[i] = *number;
    }
    if (pieces.size() == 1)
        std::ranges::fill(values, float{values[0]});
}

void detail::FailField(const Markup& markup, std::string_view expected) {
    markup.Fail(fmt::format("{} must be {}, not \"{}\"", markup.Name, expected, markup.Text));
}

} // namespace backline
