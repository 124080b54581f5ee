#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace backline {

/// A template of objects: an XML file whose root is <Object>, or one <Object> written inside a field.
class Prefab : public Asset {
    BACKLINE_TYPE(Asset);

public:
    /// A component of a tree under check, and the XML that made it.
    struct Made {
        Component* Instance;
        const Markup* Source;
    };

    Prefab() = default;
    Prefab(Markup root, std::weak_ptr<AssetSource> source) : _root(std::move(root)), _source(std::move(source)) {}
    /// From XML in code, for tests.
    static std::shared_ptr<Prefab> Parse(std::string_view xml);

    /// Makes the objects under `parent`, or as a root. `prepare` sees them with their fields set, before any hook has
    /// run. Throws Content for a faulty template, leaving nothing behind.
    Object& Instantiate(Object* parent = nullptr, const std::function<void(Object&)>& prepare = {}) const;

    /// Makes the objects outside every scene, so that no hook runs. Faults go to `check` when there is one.
    std::unique_ptr<Object> Build(ContentCheck* check, std::vector<Made>& components) const;

    void Read(const FieldContext& context, const Markup& markup) override;
    void Check(ContentCheck& check) override;

private:
    class Builder;

    Markup _root;
    std::weak_ptr<AssetSource> _source;
};

/// Lets attributes of <Object> stand for fields of a component, which the object then gets before its others:
/// `const ObjectShorthand shorthand("LayoutRect", {"anchor", "size"});` makes size="4 4" set `LayoutRect.Size`.
struct ObjectShorthand {
    ObjectShorthand(std::string_view component, std::initializer_list<std::string_view> attributes);
};

} // namespace backline
