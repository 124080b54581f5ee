#include "ui/bindings/images/PrefabBindings.h"

#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "ui/bindings/Indexing.h"

namespace backline {

void InstantiateFromFolder(std::string_view folder, std::string_view name, Object& parent) {
    Resources::Load<Prefab>(fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", name))
        ->Instantiate(&parent);
}

/// Keeps one instance of the template at the bound index below its object, or none.
class PrefabIndexBinding : public PropertyBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::vector<std::shared_ptr<Prefab>> Prefabs;

    void Check(ContentCheck& check) override {
        Base::Check(check);
        // The instance binds to this binding's view, whose members a master path would hide.
        for (const auto& prefab : Prefabs)
            check.CheckTemplate(*prefab, WrappedPath() == Path ? CheckedType(check) : nullptr);
    }

private:
    void PropertyUpdated(const int& index) override {
        if (_instance)
            _instance->Destroy();
        const auto* prefab = EntryAt(Prefabs, index);
        _instance = prefab ? &(*prefab)->Instantiate(&Owner()) : nullptr;
    }

    Handle<Object> _instance;
};
BACKLINE_MEMBERS(PrefabIndexBinding, Prefabs);

} // namespace backline
