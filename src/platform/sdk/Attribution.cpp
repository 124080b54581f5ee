/*
 * Answers Start through the scheduler, and writes purchases to the journal "attribution" under the
 * user id last set.
 */
#include "platform/sdk/Attribution.h"

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"

namespace backline::sdk {

Attribution& Attribution::Instance() {
    return RunGlobal<Attribution>();
}

void Attribution::Start(std::function<void(bool)> done) {
    // Take empties the fault at once, so an armed one fails a single Start.
    Scheduler::Post(std::bind_front(std::move(done), !Faults.Start.Take()));
}

void Attribution::TrackPurchase(const StoreProduct& product, Fields attributes, bool isRestored) const {
    // Inserting keeps keys that are already there, so a caller's own "price" wins over the
    // product's.
    attributes.insert({{"user", _userId},
                       {"product", product.Id},
                       {"price", FormatValue(product.LocalizedPrice)},
                       {"currency", product.IsoCurrencyCode},
                       {"restored", FormatValue(isRestored)}});
    Journal("attribution").Write("purchase", std::move(attributes));
}

} // namespace backline::sdk
