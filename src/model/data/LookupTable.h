#pragma once

#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"

namespace backline {

/// Records by a unique key, in the order in which they were added.
template <class Key, class Record>
class LookupTable {
public:
    /// Throws InvalidArgument for a key that is taken.
    void Add(const Key& key, Record record) {
        if (!_records.try_emplace(key, std::move(record)).second)
            Throw(ExceptionType::InvalidArgument, "Two records have the key '{}'", FormatValue(key));
    }

    const Record* Find(const Key& key) const {
        const auto entry = _records.find(key);
        return entry == _records.end() ? nullptr : &entry->second;
    }

    /// Throws KeyNotFound.
    const Record& at(const Key& key) const {
        const Record* record = Find(key);
        if (!record)
            Throw(ExceptionType::KeyNotFound, "No record has the key '{}'", FormatValue(key));
        return *record;
    }

    bool contains(const Key& key) const { return _records.contains(key); }
    std::size_t size() const { return _records.size(); }
    bool empty() const { return _records.empty(); }
    auto begin() const { return _records.begin(); }
    auto end() const { return _records.end(); }

private:
    OrderedMap<Key, Record> _records;
};

/// A table of the records by one of their members.
template <class Key, class Record>
LookupTable<Key, Record> IndexBy(const std::vector<Record>& records, Key Record::*key) {
    LookupTable<Key, Record> table;
    for (const Record& record : records)
        table.Add(record.*key, record);
    return table;
}

/// The first record whose `Id` is that, or null.
template <class Record, class Id>
const Record* FindById(const std::vector<Record>& records, const Id& id) {
    const auto record = std::ranges::find(records, id, &Record::Id);
    return record == records.end() ? nullptr : &*record;
}

} // namespace backline
