#pragma once

#include "core/helpers/CollectionExtensions.h"
#include "platform/base/Enum.h"
#include "platform/base/Strings.h"

namespace backline {

/// Helpers over the members of one enumeration.
template <class T>
struct Enum {
    static_assert(NamedEnum<T>, "T must be an enumerated type");
    using Number = std::underlying_type_t<T>;

    /// In ascending order of value, compared as unsigned numbers.
    static std::vector<T> ToList() {
        std::vector<T> members;
        for (const auto& entry : EnumEntries<T>)
            members.push_back(entry.Value);
        std::ranges::sort(members, {}, [](T member) { return static_cast<std::make_unsigned_t<Number>>(member); });
        return members;
    }

    /// Empty for a value that no member has.
    static std::string Name(T value) { return std::string(EnumName(value)); }

    /// Reads a name, a number, or flags' names joined by commas. Anything else gives the value 0.
    static T Get(std::string_view text) {
        if (const auto number = ParseNumber<Number>(Trim(text)))
            return static_cast<T>(*number);
        Number flags = 0;
        for (const auto name : Split(text, ",")) {
            const auto member = ParseEnum<T>(name);
            if (!member)
                return T{};
            flags |= static_cast<Number>(*member);
        }
        return static_cast<T>(flags);
    }

    static T Random() { return RandomElement(EnumEntries<T>).Value; }
};

} // namespace backline
