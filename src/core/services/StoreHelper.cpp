/*
 * Gives the game free functions for the platform store, which forward to one DeviceStoreManager
 * kept in run-wide state. Initialize replaces that manager and has to come before purchases, since
 * it supplies the product ids. Consuming is passed to the main thread, while the other calls reach
 * the manager directly. Purchase tracking combines the store's price data with the Facebook and
 * Firebase services.
 */
#include "core/services/StoreHelper.h"

#include "core/helpers/MainThread.h"
#include "core/services/DeviceStoreManager.h"
#include "core/services/IFacebookPlugin.h"
#include "core/services/IFirebase.h"
#include "core/settings/SettingsAsset.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"

namespace backline::StoreHelper {
namespace {

constexpr Logger Log{"StoreHelper"};
constexpr std::string_view ListingsPath = "Settings/StoreProducts";

struct State {
    std::shared_ptr<DeviceStoreManager> StoreManager = std::make_shared<DeviceStoreManager>();
};

// Returns a shared pointer by value, so a manager stays alive until the call on it ends, even if
// Initialize replaces it meanwhile.
std::shared_ptr<DeviceStoreManager> Manager() {
    return RunGlobal<State>().StoreManager;
}

} // namespace

void InitializeOnlineServices() {
    try {
        auto& store = sdk::Store::Instance();
        // The listings are set before the services start, so that these find them in place.
        store.Listings = LoadSettingsAsset<decltype(store.Listings)>(ListingsPath);
        store.StartServices([] { Log.Info("The online services are initialized"); });
    } catch (const std::exception& failure) {
        Log.Error("Initializing the online services failed: {}", failure.what());
    }
}

void Initialize(const std::vector<std::string>& productIds, std::function<void(const StoreProduct&)> onUnprocessed) {
    // A fresh State brings a new manager, and with it the old one's callbacks and unprocessed
    // purchases are left behind.
    RunGlobal<State>() = {};
    // Set before the manager initializes, so that purchases reported during that step are heard
    // too.
    Manager()->OnUnprocessed = std::move(onUnprocessed);
    Manager()->Initialize(productIds);
}

bool IsInitialized() {
    return Manager()->IsInitialized();
}

void StartPurchase(const std::string& productId, std::function<void(const StoreProduct&)> successCallback,
                   std::function<void(const Exception&)> errorCallback) {
    Manager()->StartPurchase(productId, std::move(successCallback), std::move(errorCallback));
}

void ConsumePurchase(const StoreProduct& product) {
    // The product is copied because the caller's reference may be gone when the main thread runs
    // this. The manager is looked up only then, so it is the one current at that moment.
    MainThread::Dispatch([product] { Manager()->ConsumePurchase(product); });
}

void ConsumeAllPurchases() {
    MainThread::DispatchOnNextFrame([] {
        // Works on a copy of the list, read when the next frame comes, so purchases that join
        // before then are included and consuming cannot disturb the loop.
        const auto purchases = UnprocessedPurchases();
        Log.Info("Consuming {0} pending purchases.", purchases.size());
        std::ranges::for_each(purchases, ConsumePurchase);
    });
}

std::vector<StoreProduct> UnprocessedPurchases() {
    return Manager()->UnprocessedPurchases();
}

void RestoreIOsTransactions() {
    Manager()->RestoreIOsTransactions();
}

LocalizedPrice GetLocalizedPrice(const std::string& productId) {
    const auto product = GetProductWithId(productId);
    return product ? LocalizedPrice{product->LocalizedPrice, product->IsoCurrencyCode} : LocalizedPrice{};
}

std::optional<StoreProduct> GetProductWithId(const std::string& productId) {
    return Manager()->GetProductWithId(productId);
}

void SendPurchaseTracking(const std::string& productId) {
    // For a product the store does not know, both services receive a price of 0 and no currency.
    const auto [price, currency] = GetLocalizedPrice(productId);
    Resolve<IFacebookPlugin>().LogPurchase(productId, price, currency);
    Resolve<IFirebase>().LogPurchase(productId, currency, price);
}

} // namespace backline::StoreHelper
