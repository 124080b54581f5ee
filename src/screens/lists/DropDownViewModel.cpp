/*
 * Turns localization keys into entries in the order given, so SelectedIndex is an index into the
 * keys too.
 */
#include "screens/lists/DropDownViewModel.h"

namespace backline {

BACKLINE_MEMBERS(DropDownValueViewModel, Option);
BACKLINE_MEMBERS(DropDownViewModel, DropDownOptions, SelectedIndex);

void DropDownViewModel::Init(std::span<const std::string_view> keys) {
    DropDownOptions.Set(keys | std::views::transform([](std::string_view key) { return Localize(key); }));
}

} // namespace backline
