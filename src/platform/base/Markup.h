#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace backline {

/// An XML element or attribute that remembers where it was written. An element's attributes come first among its
/// children, so a field reads the same whichever way it is given.
struct Markup {
    std::string Name;
    /// An attribute's value, or an element's own text.
    std::string Text;
    std::vector<Markup> Children;
    bool IsAttribute = false;
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// The root element. Throws Content, with file and line.
    static Markup Parse(std::string_view xml, std::string_view file);

    /// The first attribute or element of that name.
    const Markup* Find(std::string_view name) const;
    Markup* Find(std::string_view name);
    /// As `Find`, but fails when there is none.
    const Markup& Require(std::string_view name) const;
    std::string_view TextOf(std::string_view name, std::string_view fallback = {}) const;
    /// The children that are not attributes.
    std::vector<const Markup*> Elements() const;
    /// An attribute that stands at this node's place, for reading a piece of its text as a value of its own.
    Markup Piece(std::string_view text) const;

    /// "file:line".
    std::string Where() const;
    /// Throws Content: "file:line: message".
    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace backline
