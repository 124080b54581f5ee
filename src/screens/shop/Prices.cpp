/*
 * Takes a real-money price from the platform store or else from the catalogue, formats it, and
 * works back to the price before a discount.
 */
#include "screens/shop/Prices.h"

#include "core/services/StoreHelper.h"
#include "platform/sdk/backend/CatalogRecords.h"

namespace backline {

StorePrice StorePrice::Of(const CatalogItem& item) {
    const LocalizedPrice listed = StoreHelper::GetLocalizedPrice(item.ItemId);
    if (!listed.IsoCurrencyCode.empty())
        return {static_cast<float>(listed.Price), listed.IsoCurrencyCode};
    // The first entry counts, whatever its key: 499 becomes 4.99 USD, and no entry at all becomes
    // 0 USD.
    const int cents = item.VirtualCurrencyPrices.empty() ? 0 : item.VirtualCurrencyPrices.begin()->second;
    return {static_cast<float>(cents) / 100, "USD"};
}

std::string StorePrice::Text() const {
    // Seven significant digits hide the rounding noise of a float and drop trailing zeros, so 5
    // prints without decimals.
    return fmt::format("{:.7g} {}", Amount, CurrencyCode);
}

std::string StorePrice::TextBefore(float discountPercent) const {
    if (discountPercent <= 0 || discountPercent >= 100)
        return {};
    // The check above keeps the divisor positive. A price of 7.5 after 25 percent off gives 7.5 /
    // 75 * 100 = 10.
    return StorePrice{Amount / (100 - discountPercent) * 100, CurrencyCode}.Text();
}

} // namespace backline
