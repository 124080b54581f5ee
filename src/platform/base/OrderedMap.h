#pragma once

#include "platform/base/Exception.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace backline {

/// A small map that keeps insertion order. Look-ups are linear, and inserting invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    const_iterator find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end())
            Throw(ExceptionType::KeyNotFound, "The given key was not present in the map");
        return entry->second;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... arguments) {
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        _entries.emplace_back(key, Value(std::forward<Args>(arguments)...));
        return {std::prev(end()), true};
    }
    std::size_t erase(const Key& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; });
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace backline
