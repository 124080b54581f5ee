#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

/// Names an enumeration's members (at most 52). Write it at namespace scope, after the enumeration.
#define BACKLINE_ENUM(...) BOOST_DESCRIBE_ENUM(__VA_ARGS__)

namespace backline {

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumEntry {
    std::string_view Name;
    E Value;
};

/// The members in declared order.
template <NamedEnum E>
inline constexpr auto EnumEntries = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{EnumEntry<E>{Member::name, Member::value}...};
}(boost::describe::describe_enumerators<E>{});

/// Empty for a value that no member has.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>) {
        if (entry.Value == value)
            return entry.Name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>) {
        if (entry.Name == name)
            return entry.Value;
    }
    return std::nullopt;
}

} // namespace backline
