/*
 * Gives the readers a view of a parsed data file and remembers what they asked for. All entries of
 * a file share one set of visited elements, which Take and Children fill. Once the reader returns,
 * ReadFile walks the whole tree and fails on whatever is not in the set, so a misspelt attribute
 * cannot go unnoticed.
 */
#include "packer/data/Entry.h"

#include "platform/scene/Asset.h"

namespace backline::data {

void Entry::ReadFile(std::string_view xml, std::string_view file, const std::function<void(const Entry&)>& read) {
    // The entries only point to this tree and set, so none may be kept after the reader returns.
    const Markup markup = Markup::Parse(xml, file);
    std::set<const Markup*> taken;
    const Entry root(markup, taken);
    read(root);
    root.RefuseUnread(markup);
}

int Entry::Count(std::string_view name) const {
    const int count = Get<int>(name);
    Check(count >= 0, fmt::format("'{}' cannot be negative", name));
    return count;
}

// Finding none is no fault and gives an empty list. Callers that need at least one check that
// themselves.
std::vector<Entry> Entry::Children(std::string_view name) const {
    std::vector<Entry> children;
    for (const Markup* element : _markup->Elements()) {
        if (element->Name == name) {
            _taken->insert(element);
            children.push_back({*element, *_taken});
        }
    }
    return children;
}

void Entry::Check(bool condition, std::string_view fault) const {
    if (!condition)
        _markup->Fail(fault);
}

const FieldContext& Entry::Context() {
    static const FieldContext none{};
    return none;
}

const Markup& Entry::Take(std::string_view name) const {
    const Markup& child = _markup->Require(name);
    // Only reading marks an element. Asking with Has does not, so an attribute that is merely
    // tested for is still refused.
    _taken->insert(&child);
    return child;
}

void Entry::RefuseUnread(const Markup& markup) const {
    for (const Markup& child : markup.Children) {
        if (!_taken->contains(&child))
            child.Fail(fmt::format("{} takes no '{}'", markup.Name, child.Name));
        // Being asked for does not cover what lies inside, so the children of a visited element
        // are checked as well.
        RefuseUnread(child);
    }
}

} // namespace backline::data
