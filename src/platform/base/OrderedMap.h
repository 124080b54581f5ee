#pragma once

#include "platform/base/Exception.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace backline {

/// A map that keeps insertion order. A small one is searched; a large one keeps an index, so that filling it costs no
/// more than its size. Inserting invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) { Index(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }

    iterator find(const Key& key) { return begin() + Position(key); }
    const_iterator find(const Key& key) const { return begin() + Position(key); }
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
        if (!_index.empty())
            _index.emplace(key, _entries.size() - 1);
        else
            Index();
        return {std::prev(end()), true};
    }
    std::size_t erase(const Key& key) {
        const std::size_t erased = std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; });
        _index.clear();
        Index();
        return erased;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr std::size_t IndexedFrom = 32;

    std::size_t Position(const Key& key) const {
        if (_index.empty())
            return std::ranges::find(_entries, key, &value_type::first) - _entries.begin();
        const auto found = _index.find(key);
        return found == _index.end() ? _entries.size() : found->second;
    }

    void Index() {
        if (_entries.size() < IndexedFrom)
            return;
        for (std::size_t i = 0; i < _entries.size(); ++i)
            _index.emplace(_entries[i].first, i);
    }

    std::vector<value_type> _entries;
    /// Positions by key, once there are many.
    std::unordered_map<Key, std::size_t> _index;
};

} // namespace backline
