#pragma once

#include <string>

namespace backline {

struct CatalogItem;

/// What a catalogue item costs in real money.
struct StorePrice {
    float Amount = 0;
    std::string CurrencyCode;

    /// The platform store's price; for a product that the store does not know, the catalogue's, in cents.
    static StorePrice Of(const CatalogItem& item);

    /// "4.99 USD".
    std::string Text() const;
    /// The price that this one was reduced from. Empty when nothing, or everything, was taken off.
    std::string TextBefore(float discountPercent) const;
};

} // namespace backline
