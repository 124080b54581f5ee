#include "platform/base/Value.h"

#include "platform/base/Exception.h"
#include "platform/base/Members.h"
#include "platform/base/TypeName.h"

namespace backline {

bool ValueType::ConvertsTo(const ValueType& target) const {
    if (*Id == *target.Id)
        return true;
    if (Inner || target.Inner)
        return (Inner ? Inner : this)->ConvertsTo(target.Inner ? *target.Inner : target);
    if (ObjectType && target.ObjectType)
        return ObjectType().Is(target.ObjectType()) || target.ObjectType().Is(ObjectType());
    return (ToNumber && target.ToNumber) || (ToText && *target.Id == typeid(std::string));
}

std::string ValueType::Name() const {
    return TypeName(*Id);
}

void ValueRef::FailCast(const std::type_info& target) const {
    Throw(ExceptionType::InvalidCast, "Cannot turn {} into {}", _value ? _type->Name() : "nothing", TypeName(target));
}

} // namespace backline
