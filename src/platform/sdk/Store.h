#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Exception.h"
#include "platform/sdk/Fault.h"
#include "platform/sdk/StoreProduct.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace backline::sdk {

enum class PurchaseFailureReason { ProductUnavailable, UserCancelled, PaymentDeclined };
BACKLINE_ENUM(PurchaseFailureReason, ProductUnavailable, UserCancelled, PaymentDeclined)

/// What the store's operator knows of a product.
struct StoreListing {
    /// By the language's English name in lower case; English stands in for a language that has none.
    std::map<std::string, std::string> Titles;
    std::string Description;
    int Cents = 0;

    void MapJson(JsonMap& json);
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    /// The purchase stays pending, and comes again at every initialisation, until it is confirmed.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    /// `cause` tells a failure of this device, such as DiskFull, from the store's General refusals.
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason, ExceptionType cause) = 0;
    virtual void OnInitialized() = 0;
};

/// A store of consumables that takes no money.
class Store {
public:
    static Store& Instance();

    /// Brings up what the store needs of the network.
    void StartServices(std::function<void()> started);
    void Initialize(std::vector<std::string> productIds, std::weak_ptr<IStoreListener> listener);
    const std::vector<StoreProduct>& Products() const { return _products; }
    const StoreProduct* Find(const std::string& productId) const;
    void InitiatePurchase(const std::string& productId);
    void ConfirmPendingPurchase(const StoreProduct& product);
    /// Consumables leave nothing to restore.
    void RestoreTransactions(std::function<void(bool succeeded)> done);

    /// By product id. A product without a listing cannot be bought.
    std::map<std::string, StoreListing> Listings;
    /// The English name of the language that the store titles its products in, on its sheet too: the player's, as on
    /// a phone whose language is set for the game alone.
    std::string Language = "English";
    struct {
        Fault Initialize, Purchase, Restore;
    } Faults;

private:
    std::string TitleOf(const StoreListing& listing) const;
    StoreProduct Describe(const std::string& productId) const;
    void Charge(const std::string& productId);
    void Deliver(const StoreReceipt& receipt) const;
    void Refuse(const std::string& productId, PurchaseFailureReason reason,
                ExceptionType cause = ExceptionType::General) const;

    std::vector<StoreProduct> _products;
    std::weak_ptr<IStoreListener> _listener;
};

} // namespace backline::sdk
