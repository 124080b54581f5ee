#include "platform/base/TypeName.h"

#include "platform/base/Strings.h"

#include <boost/core/demangle.hpp>

namespace backline {

std::string TypeName(std::type_index type) {
    if (type == typeid(std::string))
        return "string";
    return ReplaceAll(ReplaceAll(boost::core::demangle(type.name()), "backline::", ""), "(anonymous namespace)::", "");
}

} // namespace backline
