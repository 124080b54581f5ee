/*
 * Logs an out-of-range index under the binding's own type name, so the header's templates need
 * only a forward-declared `ViewBinding`.
 */
#include "ui/bindings/Indexing.h"

#include "platform/base/Log.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

void ReportBadIndex(const ViewBinding& binding, int index, std::size_t count) {
    Logger(binding.GetTypeInfo().Name())
        .Error("{} is {}, but {} has {} entries", binding.Path, index, binding.Owner().Path(), count);
}

} // namespace backline
