#pragma once

#include "platform/scene/Object.h"

namespace backline {

/// The object that a template means by `path`, seen from `from`: itself for "" and ".", its parent for "..", otherwise
/// the nearest match below it, then below its parent, and so on up to the root.
Object* FindNearest(Object& from, std::string_view path);

/// The object itself for "Object", otherwise its first component of the class with that name or derived from it.
Entity* FindByTypeName(Object& object, std::string_view type);

/// A component that can tell whether a fixed argument, wired to one of its operations, makes sense.
class IChecksWiredCalls {
public:
    virtual ~IChecksWiredCalls() = default;
    /// Only the content build calls it, possibly before the component's fields are read. Fails through the markup.
    virtual void ExpectCall(std::string_view operation, const Markup& argument) = 0;
};

} // namespace backline
