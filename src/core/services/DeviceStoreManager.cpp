/*
 * Passes purchases between the game and the platform store. `Initialize` hands the store the
 * product ids and this object as listener, and `OnInitialized` opens the way for purchases.
 * `StartPurchase` fills the single purchase slot, and the store's answer empties it through
 * `TakePurchase` and calls the matching callback. A success that nobody waits for is kept in
 * `_unprocessedPurchases` until `ConsumePurchase` confirms it.
 */
#include "core/services/DeviceStoreManager.h"

#include "core/helpers/Extensions.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"DeviceStoreManager"};

} // namespace

void DeviceStoreManager::Initialize(const std::vector<std::string>& products) {
    Log.Info("Initializing with these products: '{}'", fmt::join(products, ","));
    std::vector<std::string> ids;
    for (const auto& id : products)
        ids.emplace_back(Trim(id));
    // The store gets a weak pointer, so the manager must already be owned by a `std::shared_ptr`;
    // without one the pointer would be empty.
    sdk::Store::Instance().Initialize(std::move(ids), weak_from_this());
}

void DeviceStoreManager::StartPurchase(const std::string& productId,
                                       std::function<void(const StoreProduct&)> successCallback,
                                       std::function<void(const Exception&)> errorCallback) {
    // Both refusals go to the error callback, not to the caller as a throw, and leave a running
    // purchase alone.
    if (!_isInitialized) {
        SafeInvoke(errorCallback, Exception(ExceptionType::InvalidOperation, "The store is not initialized!"));
    } else if (_purchaseInProgress) {
        Log.Warn("Cannot start new purchase as there is already one in progress!");
        SafeInvoke(errorCallback, Exception("Purchase is already in progress!"));
    } else {
        // Filled before the store is called, so an answer given inside that call already finds its
        // purchase.
        _purchaseInProgress = Purchase{productId, std::move(successCallback), std::move(errorCallback)};
        sdk::Store::Instance().InitiatePurchase(productId);
    }
}

void DeviceStoreManager::ConsumePurchase(const StoreProduct& product) {
    Log.Info("Consuming {}", ToJson(product));
    sdk::Store::Instance().ConfirmPendingPurchase(product);
    std::erase(_unprocessedPurchases, product);
}

void DeviceStoreManager::RestoreIOsTransactions() {
    sdk::Store::Instance().RestoreTransactions([](bool succeeded) {
        if (succeeded)
            Log.Info("Finished restoring transactions successfully");
        else
            Log.Error("Failed restoring transactions");
    });
}

// Returns a copy. It is empty before initialization as well as for an unknown id.
std::optional<StoreProduct> DeviceStoreManager::GetProductWithId(const std::string& productId) const {
    const auto* product = _isInitialized ? sdk::Store::Instance().Find(productId) : nullptr;
    return product ? std::optional(*product) : std::nullopt;
}

void DeviceStoreManager::OnInitializeFailed(const std::string& reason) {
    Log.Error("Cannot initialize IAP store: '{0}'", reason);
}

void DeviceStoreManager::ProcessPurchase(const StoreProduct& product) {
    Log.Info("Purchase is successful!");
    Log.Info("Purchase data: {}", ToJson(product));
    // The slot is emptied before the callback runs, so the callback may start the next purchase. A
    // matching purchase without a success callback also frees the slot, but its product goes to
    // the unprocessed ones.
    if (const auto purchase = TakePurchase(product.Id); purchase && purchase->SuccessCallback) {
        purchase->SuccessCallback(product);
    } else {
        // Stored before the notification, so a listener that reads `UnprocessedPurchases` finds it
        // there.
        _unprocessedPurchases.push_back(product);
        SafeInvoke(OnUnprocessed, product);
    }
}

void DeviceStoreManager::OnPurchaseFailed(const std::string& productId, sdk::PurchaseFailureReason reason,
                                          ExceptionType cause) {
    const auto message = fmt::format("Failed to buy IAP item. Id: '{0}', reason: '{1}'", productId, EnumName(reason));
    Log.Error(message);
    // A failure for a product other than the one in progress is only logged.
    if (const auto purchase = TakePurchase(productId))
        SafeInvoke(purchase->ErrorCallback, Exception(cause, message));
}

void DeviceStoreManager::OnInitialized() {
    const auto& products = sdk::Store::Instance().Products();
    Log.Info("Store initialized. Products: '{0}'", products.size());
    _isInitialized = true;
    for (const StoreProduct& product : products) {
        Log.Info("===");
        Log.Info("Definition ID: ({}) Store Specific ID: ({})", product.Id, product.StoreSpecificId);
        Log.Info("Title: {}", product.LocalizedTitle);
        Log.Info("Description: {}", product.LocalizedDescription);
        Log.Info("IsoCurrencyCode: {0} + Price: {1}", product.IsoCurrencyCode, product.LocalizedPrice);
        Log.Info("Avaiable to purchase: {}", FormatValue(product.AvailableToPurchase));
    }
}

// With "gems" in progress, a report for "coins" returns nothing and leaves the slot as it is; one
// for "gems" returns the purchase and clears the slot.
std::optional<DeviceStoreManager::Purchase> DeviceStoreManager::TakePurchase(const std::string& productId) {
    if (!_purchaseInProgress || _purchaseInProgress->ProductId != productId)
        return std::nullopt;
    return std::exchange(_purchaseInProgress, std::nullopt);
}

} // namespace backline
