/*
 * Rewrites a template's markup into plain markup before any object is made: it fills in
 * parameters, drops what a condition excludes, unrolls repeats and splices in other files.
 * ExpandFile collects a file's parameters and expands its root. An element with "from" leads
 * through Include back to ExpandFile, and Merge then lays the including element over the result.
 * Elements keep the file they came from, and merging depends on that to tell the included side
 * from the including one.
 */
#include "platform/scene/TemplateExpansion.h"

#include "platform/base/Ranges.h"
#include "platform/scene/Resources.h"

#include <algorithm>
#include <cctype>

namespace backline {

/// An included file, parsed once and expanded at each use.
class IncludedTemplate : public Asset {
public:
    // Parsing alone happens here. Parameters differ from use to use, so expansion copies from this
    // tree and leaves it unchanged.
    static std::shared_ptr<Asset> Decode(AssetFile file) {
        auto included = std::make_shared<IncludedTemplate>();
        included->Root = Markup::Parse(file.Bytes, file.Path);
        return included;
    }

    Markup Root;
};

namespace {

// Counts files nested in one another, the outermost being 1, so the 17th fails. A file may include
// itself under a condition that ends within this depth.
constexpr int MaxInclusionDepth = 16;

/// Each value remembers where it was written, so that a fault is reported at the user of a widget.
using Parameters = std::map<std::string, Markup, std::less<>>;

bool IsPlaced(const Markup& element) {
    return !element.IsAttribute && (element.Name == "Object" || element.Name == "Slot");
}

// Erasing shifts the children, so pointers and references into them do not survive this call.
std::optional<Markup> TakeAttribute(Markup& element, std::string_view name) {
    const auto attribute = std::ranges::find_if(
        element.Children, [&](const Markup& child) { return child.IsAttribute && child.Name == name; });
    if (attribute == element.Children.end())
        return std::nullopt;
    Markup taken = std::move(*attribute);
    element.Children.erase(attribute);
    return taken;
}

/// Fills in "$name" and "${name}". False when the text was one parameter, and that is empty.
bool Substitute(Markup& node, const Parameters& parameters) {
    // Text without a "$" counts as filled even when it is empty, so an attribute written as empty
    // is kept.
    if (node.Text.find('$') == std::string::npos)
        return true;
    // Gathered apart from node.Text, because `rest` is a view into that until the end.
    std::string text;
    std::string_view rest = node.Text;
    for (std::size_t at; (at = rest.find('$')) != std::string_view::npos;) {
        text += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        const bool braced = rest.starts_with('{');
        // Names are letters and digits, so "$width-2" reads the parameter "width". Braces part a
        // name from letters that follow, as in "${size}px".
        const auto end =
            std::find_if_not(rest.begin() + braced, rest.end(), [](unsigned char c) { return std::isalnum(c); });
        const std::string_view name(rest.begin() + braced, end);
        // A "$" without a name stays as it is, so "$5" comes out unchanged.
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) {
            text += '$';
            continue;
        }
        const auto parameter = parameters.find(name);
        if (parameter == parameters.end())
            node.Fail(fmt::format("there is no parameter ${}", name));
        text += parameter->second.Text;
        // For "${size}" this drops 4 + 2 characters. The minimum keeps "${size" without its brace,
        // where 5 are left, from cutting past the end.
        rest.remove_prefix(std::min(rest.size(), name.size() + 2 * braced));
        if (text == parameter->second.Text && rest.empty()) {
            node.File = parameter->second.File;
            node.Line = parameter->second.Line;
        }
    }
    node.Text = text.append(rest);
    return !node.Text.empty();
}

template <class Predicate>
Markup* FindParentOf(Markup& root, const Predicate& matches) {
    // Gives the parent and not the match, so that callers can insert or erase among the siblings.
    // A whole level is tested before the search goes deeper, and it enters objects alone, not the
    // contents of components.
    if (std::ranges::any_of(root.Children, matches))
        return &root;
    for (Markup& child : root.Children) {
        if (Markup* parent = child.Name == "Object" ? FindParentOf(child, matches) : nullptr)
            return parent;
    }
    return nullptr;
}

template <class Predicate>
void RemoveAll(Markup& root, const Predicate& matches) {
    // Erasing moves the siblings, so the search starts afresh. It ends because each pass removes
    // at least one match.
    while (Markup* parent = FindParentOf(root, matches))
        std::erase_if(parent->Children, matches);
}

auto Named(std::string_view element, std::string_view name) {
    // Captures views, so the text of both names must outlive the predicate.
    return [=](const Markup& child) { return child.Name == element && child.TextOf("name") == name; };
}

void SetChild(Markup& target, Markup child) {
    if (Markup* existing = target.Find(child.Name))
        *existing = std::move(child);
    else
        target.Children.push_back(std::move(child));
}

void Place(Markup& target, Markup child) {
    const auto slot = TakeAttribute(child, "slot");
    const auto isSlot = [&](const Markup& other) {
        // Slots from the child's own file are passed over: they are offers to a later user and not
        // places for this file's children.
        return other.File != child.File && Named("Slot", slot ? std::string_view(slot->Text) : "")(other);
    };
    Markup* parent = FindParentOf(target, isSlot);
    if (!parent && slot)
        slot->Fail(fmt::format("there is no slot {}", slot->Text));
    auto& siblings = parent ? parent->Children : target.Children;
    const auto place = std::ranges::find_if(siblings, isSlot);
    // Inserting before the slot, which stays, keeps the written order: A and B placed into X,
    // Slot, Y give X, A, B, Slot, Y. Without a slot, the child goes to the end of the target.
    siblings.insert(place, std::move(child));
}

/// Lays what an including object says over the included one.
void Merge(Markup& target, Markup overlay) {
    for (Markup& child : overlay.Children) {
        if (child.IsAttribute || target.Name != "Object") {
            SetChild(target, std::move(child));
        } else if (IsPlaced(child)) {
            Place(target, std::move(child));
        } else if (child.Name == "Override") {
            // A copy, because the next line takes away the attribute it is read from.
            const std::string name = child.Require("name").Text;
            TakeAttribute(child, "name");
            Markup* parent = FindParentOf(target, Named("Object", name));
            if (!parent)
                child.Fail(fmt::format("there is no object {} to override", name));
            Merge(*std::ranges::find_if(parent->Children, Named("Object", name)), std::move(child));
        } else if (child.Name == "Remove") {
            const std::string& name = child.Require("name").Text;
            // The name is tried first as a direct child, such as a component or an attribute. If
            // nothing goes, it means objects of that name at any depth.
            if (!std::erase_if(target.Children, [&](const Markup& other) { return other.Name == name; })) {
                if (!FindParentOf(target, Named("Object", name)))
                    child.Fail(fmt::format("there is no {} to remove", name));
                RemoveAll(target, Named("Object", name));
            }
        } else if (Markup* component = target.Find(child.Name); component && component->File != child.File) {
            for (Markup& field : child.Children)
                SetChild(*component, std::move(field));
        } else {
            target.Children.push_back(std::move(child));
        }
    }
}

class Expander {
public:
    /// `arguments` gives the values of the root's parameters, and loses those attributes.
    Markup ExpandFile(const Markup& root, Markup& arguments) {
        if (++_depth > MaxInclusionDepth)
            root.Fail("this template includes itself");
        Parameters parameters;
        // Parameters are filled in order, so a default can use those above it: with width 4, a
        // height whose default is "$width" becomes 4.
        for (const Markup& parameter : root.Children) {
            if (parameter.Name != "Param")
                continue;
            const std::string& name = parameter.Require("name").Text;
            auto value = TakeAttribute(arguments, name);
            if (!value) {
                if (!parameter.Find("default"))
                    arguments.Fail(fmt::format("{} needs the parameter {}", *root.File, name));
                value = parameter.Require("default");
                Substitute(*value, parameters);
            }
            parameters[name] = std::move(*value);
        }
        // Conditions and repeats can leave no root or several, so the results are gathered first
        // and counted afterwards.
        Markup holder;
        Expand(root, parameters, holder, true);
        --_depth;
        if (holder.Children.size() != 1)
            root.Fail("a file has exactly one root");
        return std::move(holder.Children[0]);
    }

private:
    void Expand(const Markup& node, const Parameters& parameters, Markup& parent, bool isRoot = false) {
        Markup result{node.Name, node.Text, {}, node.IsAttribute, node.File, node.Line};
        // An attribute that comes out empty is dropped, so an included file's value for it stays
        // in force. An element with empty text remains.
        if (node.Name == "Param" || (!Substitute(result, parameters) && node.IsAttribute) || !Holds(node, parameters))
            return;
        if (node.Name == "Repeat" && !node.IsAttribute && node.Find("as"))
            return Repeat(node, parameters, parent);

        // Children are filled with this file's parameters before the inclusion, so arguments reach
        // the included file as finished values.
        for (const Markup& child : node.Children) {
            if (child.Name != "if" && child.Name != "unless")
                Expand(child, parameters, result);
        }
        if (node.Name == "Object" || isRoot) {
            if (const auto from = TakeAttribute(result, "from"))
                result = Include(*from, std::move(result), isRoot);
        }
        parent.Children.push_back(std::move(result));
    }

    static bool Holds(const Markup& node, const Parameters& parameters) {
        // Takes a copy to substitute in. "$kind == door" with kind "door" compares "door" with
        // "door". Without "==", any text but an empty one or "false" holds, even "0".
        const auto isTrue = [&](Markup condition) {
            Substitute(condition, parameters);
            const auto equals = condition.Text.find("==");
            if (equals != std::string::npos)
                return Trim(condition.Text.substr(0, equals)) == Trim(condition.Text.substr(equals + 2));
            return !condition.Text.empty() && condition.Text != "false";
        };
        const Markup* when = node.Find("if");
        const Markup* unless = node.Find("unless");
        return (!when || isTrue(*when)) && !(unless && isTrue(*unless));
    }

    // Works on its own copy of the parameters, so the loop's names hide outer ones and are gone
    // after the repeat.
    void Repeat(const Markup& node, Parameters parameters, Markup& parent) {
        Markup each = node.Require("each");
        Substitute(each, parameters);
        const auto names = Split(node.TextOf("as"), " ");
        for (const auto item : Split(each.Text, ",")) {
            // With as="name count", each="Oak 3,Elm 5" gives two rounds of two values. A single
            // name takes the whole item, spaces included.
            const auto values = names.size() == 1 ? std::vector{item} : Split(item, " \n");
            if (values.size() != names.size())
                each.Fail(fmt::format("\"{}\" must hold {} values", item, names.size()));
            for (std::size_t i = 0; i < names.size(); ++i)
                parameters[std::string(names[i])] = each.Piece(values[i]);
            // Results go straight into the parent, so the Repeat itself leaves no element behind.
            for (const Markup* element : node.Elements())
                Expand(*element, parameters, parent);
        }
    }

    Markup Include(const Markup& from, Markup overlay, bool isRoot) {
        const auto included = Resources::TryLoad<IncludedTemplate>(from.Text);
        if (!included)
            from.Fail(fmt::format("there is no template \"{}\"", from.Text));
        // Takes the attributes that are parameters out of the overlay, and what is left is merged
        // below.
        Markup result = ExpandFile(included->Root, overlay);
        // Kept for the slot test, since the overlay is moved away before it.
        const auto file = overlay.File;

        // A file offers its own slots, and those that its root inherits and does not replace.
        std::vector<std::string> replaced;
        // Used as a walk: the predicate is false throughout, so the search visits all it can reach
        // and notes the slots.
        FindParentOf(overlay, [&](const Markup& child) {
            if (child.Name == "Slot")
                replaced.emplace_back(child.TextOf("name"));
            return false;
        });
        Merge(result, std::move(overlay));
        RemoveAll(result, [&](const Markup& child) {
            // Away from a root, foreign slots have served and go. At a root they stay open to the
            // next user: if Dialog is built on Window and offers its own "body", Window's "body"
            // goes and its "title" remains.
            return child.Name == "Slot" && child.File != file && (!isRoot || Contains(replaced, child.TextOf("name")));
        });
        return result;
    }

    int _depth = 0;
};

} // namespace

Markup ExpandTemplate(const Markup& root) {
    // The outermost file gets no arguments, so its parameters all need a default.
    Markup noArguments = root.Piece("");
    return Expander().ExpandFile(root, noArguments);
}

} // namespace backline
