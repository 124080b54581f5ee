/*
 * Names the JSON fields of receipts, which are also read back from the pending file, and of
 * products.
 */
#include "platform/sdk/StoreProduct.h"

#include "platform/base/Json.h"

namespace backline::sdk {

void StoreReceipt::MapJson(JsonMap& json) {
    json("TransactionId", TransactionId)("ProductId", ProductId);
}

// Also omits LocalizedPriceString and TransactionId, so this JSON can't restore a bought product.
void StoreProduct::MapJson(JsonMap& json) {
    json("id", Id)("storeSpecificId", StoreSpecificId)("localizedTitle", LocalizedTitle);
    json("localizedDescription", LocalizedDescription)("localizedPrice", LocalizedPrice);
    json("isoCurrencyCode", IsoCurrencyCode)("availableToPurchase", AvailableToPurchase);
}

} // namespace backline::sdk
