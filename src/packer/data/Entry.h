#pragma once

#include "platform/base/Fields.h"

#include <fmt/format.h>

#include <functional>
#include <set>

namespace backline::data {

/// An element of a data file. Whatever goes wrong in reading it throws Content, with file and line.
class Entry {
public:
    /// Runs `read` on the root element, then fails on any attribute or element that it did not ask for.
    static void ReadFile(std::string_view xml, std::string_view file, const std::function<void(const Entry&)>& read);

    bool Has(std::string_view name) const { return _markup->Find(name) != nullptr; }
    const std::string& OwnText() const { return _markup->Text; }

    template <class T = std::string>
    T Get(std::string_view name) const {
        return ReadField<T>(Context(), Take(name));
    }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        return Has(name) ? Get<T>(name) : fallback;
    }

    /// The values of an attribute, separated by blanks. Empty when it is absent.
    template <class T = std::string>
    std::vector<T> List(std::string_view name) const {
        std::vector<T> values;
        if (Has(name)) {
            const Markup& field = Take(name);
            for (const auto piece : Split(field.Text, " "))
                values.push_back(ReadField<T>(Context(), field.Piece(piece)));
        }
        return values;
    }

    /// As above, and fails unless there are that many.
    template <class T>
    std::vector<T> List(std::string_view name, std::size_t count) const {
        auto values = List<T>(name);
        Check(values.size() == count, fmt::format("'{}' needs {} values, not {}", name, count, values.size()));
        return values;
    }

    /// A whole number that is 0 or more.
    int Count(std::string_view name) const;

    Entry Child(std::string_view name) const { return {Take(name), *_taken}; }
    std::vector<Entry> Children(std::string_view name) const;

    void Check(bool condition, std::string_view fault) const;
    std::string Where() const { return _markup->Where(); }

private:
    Entry(const Markup& markup, std::set<const Markup*>& taken) : _markup(&markup), _taken(&taken) {}

    static const FieldContext& Context();
    const Markup& Take(std::string_view name) const;
    void RefuseUnread(const Markup& markup) const;

    const Markup* _markup;
    std::set<const Markup*>* _taken;
};

} // namespace backline::data
