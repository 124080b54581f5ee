/*
 * Collects faults in templates and assets. Names are declared first, then `CheckTemplate` builds a
 * template and runs each component's `Check`, whose `Require` and `Fail` calls land in one set
 * under the place held in `_where`.
 */
#include "platform/scene/ContentCheck.h"

#include "platform/scene/Prefab.h"

namespace backline {

void ContentCheck::Declare(std::string_view kind, std::string_view name) {
    _names.emplace(kind, name);
}

bool ContentCheck::Has(std::string_view kind, std::string_view name) const {
    return _names.contains({std::string(kind), std::string(name)});
}

bool ContentCheck::HasAnyStartingWith(std::string_view kind, std::string_view prefix) const {
    // The set is sorted by kind, then name, so names with the prefix start exactly here and one
    // look is enough: "shop." lands on "shop.buy", past "menu.play".
    const auto first = _names.lower_bound({std::string(kind), std::string(prefix)});
    return first != _names.end() && first->first == kind && first->second.starts_with(prefix);
}

void ContentCheck::Fail(std::string_view message) {
    Report(fmt::format("{}: {}", _where, message));
}

void ContentCheck::Require(std::string_view kind, std::string_view name) {
    if (!Has(kind, name))
        Fail(fmt::format("there is no {} \"{}\"", kind, name));
}

void ContentCheck::RequireText(std::string_view key) {
    if (!key.empty())
        Require(TextKey, key);
}

template <class Subject>
void ContentCheck::CheckAt(Subject& subject, std::string where) {
    std::swap(_where, where);
    try {
        subject.Check(*this);
    } catch (const std::exception& fault) {
        // An exception becomes a fault at the same place, and the components that follow are still
        // checked.
        Fail(fault.what());
    }
    // Checks nest, so the outer place is put back.
    std::swap(_where, where);
}

void ContentCheck::CheckTemplate(const Prefab& prefab, const TypeInfo* dataType) {
    // A template may name itself as its own item.
    if (!_running.emplace(&prefab, dataType).second)
        return;
    std::vector<Prefab::Made> components;
    const auto root = prefab.Build(this, components);
    const TypeInfo* outer = std::exchange(_dataType, dataType);
    for (const auto& [component, markup] : components)
        CheckAt(*component, markup->Where());
    _dataType = outer;
    _running.erase({&prefab, dataType});
}

void ContentCheck::CheckAsset(Asset& asset, std::string where) {
    CheckAt(asset, std::move(where));
}

} // namespace backline
