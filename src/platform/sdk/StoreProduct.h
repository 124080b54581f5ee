#pragma once

#include <string>

namespace backline {

class JsonMap;

namespace sdk {

/// The proof of one purchase. Its JSON is a product's `Receipt`.
struct StoreReceipt {
    std::string TransactionId;
    std::string ProductId;

    void MapJson(JsonMap& json);
};

struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    double LocalizedPrice = 0;
    /// "$1.99".
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    bool AvailableToPurchase = false;
    /// Set on a bought product only.
    std::string TransactionId;
    std::string Receipt;

    /// Leaves the receipt out, so that a product can be logged.
    void MapJson(JsonMap& json);
    bool operator==(const StoreProduct&) const = default;
};

} // namespace sdk
} // namespace backline
