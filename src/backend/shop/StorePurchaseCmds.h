#pragma once

#include "backend/shop/PurchaseCmd.h"
#include "platform/sdk/StoreProduct.h"

// Purchases with real money. One stays pending in the store until the backend has granted it, so none is ever lost.

namespace backline {

/// Starts the platform's store with the deals, and collects whatever an earlier run paid for but never received.
class InitializeStoreCmd : public CmdBase {
public:
    void Execute() override;
};

/// Pays for a product in the platform's store, where the purchase then stays pending. Reports no starting.
class StartPurchaseBaseCmd : public CmdBase {
public:
    explicit StartPurchaseBaseCmd(std::string productId) : _productId(std::move(productId)) {}

    void Execute() override { NativeBuy(_productId); }

    sdk::StoreProduct BoughtItem;

private:
    void NativeBuy(const std::string& productId);

    std::string _productId;
};

// `StoreHelper` hides what differs between the two stores.
using StartPurchaseAndroidCmd = StartPurchaseBaseCmd;
using StartPurchaseIOsCmd = StartPurchaseBaseCmd;

/// Buys a product in the platform's store and has it granted.
class StartPurchaseCmd : public CmdBase {
public:
    /// Throws on a platform that has no store.
    explicit StartPurchaseCmd(std::string productId, GrantCallback callback = {});

    void Execute() override;

private:
    std::string _productId;
    GrantCallback _callback;
    std::shared_ptr<StartPurchaseBaseCmd> _purchaseCmd;
};

/// Presents a paid product's receipt to the backend and, once it is granted, consumes the purchase and tracks it. When
/// the answer is lost, the failure waits for the inventory.
class GrantPurchaseCmd : public CmdBase {
public:
    explicit GrantPurchaseCmd(sdk::StoreProduct boughtItem) : _boughtItem(std::move(boughtItem)) {}

    void Execute() override;

private:
    sdk::StoreProduct _boughtItem;
};

/// Tells the analytics and attribution services of a purchase.
class TrackIapPurchaseCmd : public CmdBase {
public:
    explicit TrackIapPurchaseCmd(std::string productId) : _productId(std::move(productId)) {}

    void Execute() override;

private:
    std::string _productId;
};

} // namespace backline
