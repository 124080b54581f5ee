#pragma once

#include "platform/base/Exception.h"
#include "platform/sdk/StoreProduct.h"

#include <functional>
#include <optional>
#include <vector>

namespace backline {

using sdk::StoreProduct;

struct LocalizedPrice {
    double Price = 0;
    std::string IsoCurrencyCode;

    bool operator==(const LocalizedPrice&) const = default;
};

/// The game's way to the platform store. A purchase stays pending there until it is consumed.
namespace StoreHelper {

void InitializeOnlineServices();
/// Forgets the callbacks and the unprocessed purchases of an earlier call.
/// `onUnprocessed` hears of each purchase that joins `UnprocessedPurchases`.
void Initialize(const std::vector<std::string>& productIds,
                std::function<void(const StoreProduct&)> onUnprocessed = {});
bool IsInitialized();

/// Calls exactly one of the two. Only one purchase can be in progress; another is refused at once.
void StartPurchase(const std::string& productId, std::function<void(const StoreProduct&)> successCallback,
                   std::function<void(const Exception&)> errorCallback);
void ConsumePurchase(const StoreProduct& product);
void ConsumeAllPurchases();
/// Purchases that arrived while nobody was waiting for them, such as one that an earlier run did not consume.
std::vector<StoreProduct> UnprocessedPurchases();
void RestoreIOsTransactions();

/// 0 without a currency for a product that the store does not know.
LocalizedPrice GetLocalizedPrice(const std::string& productId);
std::optional<StoreProduct> GetProductWithId(const std::string& productId);
void SendPurchaseTracking(const std::string& productId);

} // namespace StoreHelper
} // namespace backline
