/*
 * Converts between the texts that name currencies and catalogue items and the types and numbers
 * used in code.
 */
#include "model/rules/ItemIds.h"

#include "platform/base/Exception.h"
#include "platform/base/Strings.h"

namespace backline {

std::optional<ItemType> CurrencyTypeOf(std::string_view code) {
    const auto kind = std::ranges::find(CurrencyKinds, code, &CurrencyKind::Code);
    return kind == CurrencyKinds.end() ? std::nullopt : std::optional(kind->Type);
}

std::string ItemIdOf(std::string_view itemClass, int staticId) {
    return fmt::format("{}_{}", itemClass, staticId);
}

// The number is taken from the second piece, so the class itself must hold no underscore: "song_7"
// gives 7, while "performer_shard_7" is refused.
int StaticIdOf(std::string_view itemId) {
    const auto pieces = Split(itemId, "_");
    const auto id = pieces.size() < 2 ? std::nullopt : ParseNumber<int>(pieces[1]);
    if (!id)
        Throw(ExceptionType::Format, "The item id '{}' holds no number", itemId);
    return *id;
}

} // namespace backline
