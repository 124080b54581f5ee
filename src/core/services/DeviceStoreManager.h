/*
 * Declares the store manager in two halves: calls that the game makes, and overrides through which
 * the store answers them. The answers arrive through callbacks, so nothing here returns the
 * outcome of a purchase directly.
 */
#pragma once

#include "core/services/StoreHelper.h"
#include "platform/sdk/Store.h"

namespace backline {

/// Listens to the store for `StoreHelper`, and keeps at most one purchase in flight.
class DeviceStoreManager final : public sdk::IStoreListener, public std::enable_shared_from_this<DeviceStoreManager> {
public:
    void Initialize(const std::vector<std::string>& products);
    bool IsInitialized() const { return _isInitialized; }
    void StartPurchase(const std::string& productId, std::function<void(const StoreProduct&)> successCallback,
                       std::function<void(const Exception&)> errorCallback);
    void ConsumePurchase(const StoreProduct& product);
    // A reference to the live list: a later `ProcessPurchase` or `ConsumePurchase` can invalidate
    // its iterators, so copy it before consuming items in a loop.
    const std::vector<StoreProduct>& UnprocessedPurchases() const { return _unprocessedPurchases; }
    void RestoreIOsTransactions();
    std::optional<StoreProduct> GetProductWithId(const std::string& productId) const;

    void OnInitializeFailed(const std::string& reason) override;
    void ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const std::string& productId, sdk::PurchaseFailureReason reason,
                          ExceptionType cause) override;
    void OnInitialized() override;

    // Called with a product that no waiting success callback took. Set it before `Initialize` to
    // hear of early ones.
    std::function<void(const StoreProduct&)> OnUnprocessed;

private:
    struct Purchase {
        std::string ProductId;
        std::function<void(const StoreProduct&)> SuccessCallback;
        std::function<void(const Exception&)> ErrorCallback;
    };

    /// Ends the purchase in progress if it is for that product.
    std::optional<Purchase> TakePurchase(const std::string& productId);

    bool _isInitialized = false;
    std::vector<StoreProduct> _unprocessedPurchases;
    // Holds a value from `StartPurchase` until a success or failure for the same product id.
    std::optional<Purchase> _purchaseInProgress;
};

} // namespace backline
