/*
 * Turns a template's XML into a tree of objects with components. Build names a detached root, lets
 * a Builder make the objects and attach components from the markup, and then has it read the
 * queued component fields, so a field may refer to an object written further down. Instantiate
 * lets its caller prepare that tree before it is inserted under a parent. The queue and the list
 * of made components point into the prefab's own markup, which has to outlive their use.
 */
#include "platform/scene/Prefab.h"

#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/TemplateExpansion.h"

#include <cctype>

namespace backline {
namespace {

struct Shorthands {
    // Maps an attribute to its component's name. Both are views, so the registered text must live
    // as long as this table, as string literals do.
    std::map<std::string_view, std::string_view> ComponentOf;
};

std::unique_ptr<Component> MakeComponent(std::string_view name, const Markup& where) {
    const TypeInfo* type = TypeInfo::Named(name);
    // An unknown name and a class that is no component both end as null here, which keeps the
    // static_cast below valid.
    auto made = type && type->Is(Component::StaticTypeInfo()) ? type->Create() : nullptr;
    if (!made)
        where.Fail(fmt::format("there is no component {}", name));
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

std::string Capitalised(std::string name) {
    name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

} // namespace

/// Makes the whole tree first and reads the components' fields afterwards, so that a field can name any object.
class Prefab::Builder {
public:
    Builder(FieldContext context, std::vector<Made>& components) : _context(std::move(context)), _made(components) {}

    void MakeTree(Object& object, const Markup& markup) {
        // Attributes go first, so that the components they stand for exist by the time an element
        // of the same name adds its fields.
        for (const Markup& child : markup.Children) {
            if (child.IsAttribute)
                Attempt([&] { ReadAttribute(object, markup, child); });
        }
        for (const Markup& child : markup.Children) {
            if (child.IsAttribute || child.Name == "Slot")
                continue;
            if (child.Name == "Object")
                MakeTree(Object::Create("", &object), child);
            else
                Attempt([&] { AddComponent(object, child); });
        }
    }

    void ReadFields() {
        // A style sets many fields at once, and must not undo those that are written beside it.
        std::ranges::stable_partition(_fields, [](const auto& field) { return field.second->Name == "Style"; });
        for (const auto& [component, field] : _fields) {
            // Paths inside a field are searched from the component's own object, so the owner
            // follows the entry being read.
            _context.Owner = &component->Owner();
            Attempt([&] { ReadMember(*component, _context, *field, Capitalised(field->Name)); });
        }
    }

private:
    void ReadAttribute(Object& object, const Markup& element, const Markup& attribute) {
        const auto& shorthands = Global<Shorthands>().ComponentOf;
        // Shorthands are looked up before anything else and so win over a member of the object
        // with the same name.
        if (const auto shorthand = shorthands.find(attribute.Name); shorthand != shorthands.end()) {
            Component* component = FindShorthand(object, shorthand->second);
            if (!component) {
                component = &object.Attach(MakeComponent(shorthand->second, attribute));
                _made.push_back({component, &element});
                _shorthandComponents.push_back(component);
            }
            _fields.emplace_back(component, &attribute);
        } else if (attribute.Name == "scale") {
            glm::vec3 scale(1);
            FieldReader<glm::vec3>::Read(_context, attribute, scale);
            object.SetScale(scale);
        } else if (const auto turn = ParseNumber<float>(attribute.Text); turn && attribute.Name == "rotation") {
            // A lone number turns about z: rotation="90" gives {0, 0, 90}. Other text goes to the
            // general reader below.
            object.SetRotation({0, 0, *turn});
        } else {
            ReadMember(object, _context, attribute, Capitalised(attribute.Name));
        }
    }

    void AddComponent(Object& object, const Markup& element) {
        // With shorthands for LayoutRect, <Object size="4 4"> holding a <LayoutRect> ends up with
        // one LayoutRect that takes fields from both. Without the attribute, two elements of one
        // name make two components.
        Component* component = FindShorthand(object, element.Name);
        if (!component) {
            component = &object.Attach(MakeComponent(element.Name, element));
            _made.push_back({component, &element});
        }
        for (const Markup& field : element.Children)
            _fields.emplace_back(component, &field);
    }

    Component* FindShorthand(const Object& object, std::string_view type) const {
        for (Component* component : std::views::reverse(_shorthandComponents)) {
            if (&component->Owner() == &object && component->GetTypeInfo().Name() == type)
                return component;
        }
        return nullptr;
    }

    template <class Step>
    void Attempt(Step step) {
        try {
            step();
        } catch (const Exception& fault) {
            // With a check, the fault is reported and the build goes on after the failed step, so
            // one run can report several. Without one, the exception ends the build.
            if (!_context.Check)
                throw;
            _context.Check->Report(fault.Message());
        }
    }

    FieldContext _context;
    std::vector<Made>& _made;
    std::vector<Component*> _shorthandComponents;
    std::vector<std::pair<Component*, const Markup*>> _fields;
};

BACKLINE_MEMBERS(Prefab);

ObjectShorthand::ObjectShorthand(std::string_view component, std::initializer_list<std::string_view> attributes) {
    // A later registration of the same attribute replaces the earlier one.
    for (const auto attribute : attributes)
        Global<Shorthands>().ComponentOf[attribute] = component;
}

std::shared_ptr<Prefab> Prefab::Parse(std::string_view xml) {
    return std::make_shared<Prefab>(ExpandTemplate(Markup::Parse(xml, "text")), std::weak_ptr<AssetSource>());
}

Object& Prefab::Instantiate(Object* parent, const std::function<void(Object&)>& prepare) const {
    std::vector<Made> components;
    // Without a check the first fault throws, and the tree dies with its unique_ptr, as no parent
    // has it yet.
    auto root = Build(nullptr, components);
    if (prepare)
        prepare(*root);
    return Object::Insert(std::move(root), parent);
}

std::unique_ptr<Object> Prefab::Build(ContentCheck* check, std::vector<Made>& components) const {
    std::unique_ptr<Object> root(new Object);
    // "Scenes/Harbour" names the root "Harbour". Without a slash, rfind gives npos, npos + 1 is 0,
    // and the whole name is used. A name attribute read later can replace it.
    root->Name = AssetName.substr(AssetName.rfind('/') + 1);
    Builder builder({.Source = _source.lock(), .Check = check}, components);
    builder.MakeTree(*root, _root);
    builder.ReadFields();
    return root;
}

void Prefab::Read(const FieldContext& context, const Markup& markup) {
    // Children holds attributes as well as elements, so an attribute beside the <Object> fails
    // here too.
    if (markup.Children.size() != 1 || markup.Children[0].Name != "Object")
        markup.Fail(fmt::format("{} must hold exactly one <Object>", markup.Name));
    _root = markup.Children[0];
    _source = context.Source;
}

void Prefab::Check(ContentCheck& check) {
    check.CheckTemplate(*this, nullptr);
}

} // namespace backline
