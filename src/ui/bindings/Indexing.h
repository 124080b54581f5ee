#pragma once

#include <cstddef>
#include <vector>

namespace backline {

class ViewBinding;

template <class T>
const T* EntryAt(const std::vector<T>& entries, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < entries.size() ? &entries[index] : nullptr;
}

void ReportBadIndex(const ViewBinding& binding, int index, std::size_t count);

/// As `EntryAt`, for a binding whose view model promises an index in range: one outside is logged.
template <class T>
const T* ExpectEntry(const ViewBinding& binding, const std::vector<T>& entries, int index) {
    const T* entry = EntryAt(entries, index);
    if (!entry)
        ReportBadIndex(binding, index, entries.size());
    return entry;
}

} // namespace backline
