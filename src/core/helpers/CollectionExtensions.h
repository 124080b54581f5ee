#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Random.h"

#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

namespace backline {
inline namespace CollectionExtensions {

/// For a collection that may be absent: an optional or a pointer.
template <class Nullable>
bool IsNullOrEmpty(const Nullable& collection) {
    return !collection || std::ranges::empty(*collection);
}

/// The generator runs only for a missing key, and its result is not stored.
template <class Map, class Generator>
typename Map::mapped_type GetValueOrGeneratedDefault(const Map& map, const typename Map::key_type& key,
                                                     Generator generator) {
    if (const auto entry = map.find(key); entry != map.end())
        return entry->second;
    return generator();
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                                            typename Map::mapped_type defaultValue = {}) {
    return GetValueOrGeneratedDefault(map, key, [&] { return std::move(defaultValue); });
}

/// The keys stand in the order of their first occurrence.
template <std::ranges::input_range Range>
auto GroupAndCount(Range&& source) {
    OrderedMap<std::ranges::range_value_t<Range>, int> counts;
    for (const auto& element : source)
        ++counts[element];
    return counts;
}

template <std::ranges::random_access_range Range>
std::ranges::range_value_t<Range> RandomElement(const Range& list, Random& random = Random::Shared()) {
    const auto count = static_cast<int>(std::ranges::size(list));
    if (count == 0)
        Throw(ExceptionType::OutOfRange, "List needs at least one entry to call Random()");
    return std::ranges::begin(list)[count == 1 ? 0 : random.Range(0, count)];
}

/// An endless view.
template <class T>
auto Repeat(T item) {
    return std::views::iota(std::size_t{0}) | std::views::transform([item = std::move(item)](auto) { return item; });
}

/// The running folds, without the seed.
template <std::ranges::input_range Range, class T, class Fold>
std::vector<T> Scan(Range&& source, T seed, Fold fold) {
    std::vector<T> folds;
    for (const auto& element : source)
        folds.push_back(fold(folds.empty() ? seed : folds.back(), element));
    return folds;
}

/// The first element, then the running folds that start from it.
template <std::ranges::input_range Range, class Fold>
auto Scan(Range&& source, Fold fold) {
    std::vector<std::ranges::range_value_t<Range>> folds;
    for (const auto& element : source)
        folds.push_back(folds.empty() ? element : fold(folds.back(), element));
    return folds;
}

/// A shuffled copy.
template <std::ranges::input_range Range>
auto Shuffle(Range&& source, Random& random = Random::Shared()) {
    std::vector<std::ranges::range_value_t<Range>> shuffled;
    std::ranges::copy(source, std::back_inserter(shuffled));
    std::ranges::shuffle(shuffled, random);
    return shuffled;
}

/// A row that is shorter than the longest is filled up with default values.
template <class T, class Selector = std::identity>
auto Transpose(const std::vector<std::vector<T>>& rows, Selector selector = {}) {
    using Column = std::vector<std::decay_t<std::invoke_result_t<Selector, const T&>>>;
    if (rows.empty())
        Throw(ExceptionType::InvalidOperation, "There are no rows to transpose");
    std::vector<Column> columns(std::ranges::max(rows | std::views::transform(std::ranges::size)), Column(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            columns[column][row] = std::invoke(selector, rows[row][column]);
    }
    return columns;
}

constexpr int GetHashCodeForIntArray(std::span<const int> values) {
    auto hash = static_cast<std::uint32_t>(values.size());
    for (const int value : values)
        hash = hash * 314159 + static_cast<std::uint32_t>(value);
    return static_cast<int>(hash);
}

} // namespace CollectionExtensions
} // namespace backline
