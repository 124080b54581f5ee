#pragma once

#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Makes the resource template `name` of a folder below `parent`. Throws Content when there is none.
void InstantiateFromFolder(std::string_view folder, std::string_view name, Object& parent);

/// Adds an instance of the template that is named after each member that it is given. Earlier instances stay.
template <NamedEnum TEnum>
class EnumAssetBinding : public PropertyBinding<TEnum> {
public:
    EnumAssetBinding() { this->SuppressFirstUpdate = true; }

protected:
    virtual std::string_view PathToFolder() const = 0;

    void PropertyUpdated(const TEnum& member) override {
        InstantiateFromFolder(PathToFolder(), EnumName(member), this->Owner());
    }
};

} // namespace backline
