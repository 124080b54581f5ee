/*
 * Sells listed products without taking money and keeps each purchase on disk until it is
 * confirmed. A bought sheet leads through Charge, which records a receipt first, to Deliver, which
 * hands it to the listener. Initialize must come first: it sets the listener and the products that
 * InitiatePurchase looks up, and delivers again whatever is still pending. The listener is held
 * weakly, so once it is gone results are dropped, while receipts stay in the file.
 */
#include "platform/sdk/Store.h"

#include "platform/base/Crypto.h"
#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/base/Strings.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/ServiceFiles.h"
#include "platform/sdk/StandInSheets.h"

namespace backline::sdk {
namespace {

constexpr std::string_view PendingFile = "pending-purchases.json";

std::vector<StoreReceipt> PendingPurchases() {
    return LoadServiceState<std::vector<StoreReceipt>>(PendingFile);
}

/// The product's purchase that is still pending, or a new one that is kept until it is consumed. Throws Io.
StoreReceipt PaidPurchase(const std::string& productId) {
    // At most one purchase per product is added here: buying the same product twice before a
    // confirmation yields the same TransactionId both times.
    auto pending = PendingPurchases();
    // What is paid for but has not arrived is handed over again, and not sold a second time.
    if (const auto paid = std::ranges::find(pending, productId, &StoreReceipt::ProductId); paid != pending.end())
        return *paid;
    pending.push_back({RandomHex(12), productId});
    // Saved before anyone hears of it, so a receipt that is delivered is also on disk. If this
    // throws, the new receipt is never returned.
    SaveServiceState(PendingFile, pending);
    return pending.back();
}

} // namespace

void StoreListing::MapJson(JsonMap& json) {
    json("Titles", Titles)("Description", Description)("Cents", Cents);
}

Store& Store::Instance() {
    return RunGlobal<Store>();
}

void Store::StartServices(std::function<void()> started) {
    Scheduler::Post(std::move(started));
}

// The old products go at once, but the new ones appear only in the posted step; until then Find
// returns null and a purchase is refused as unavailable.
void Store::Initialize(std::vector<std::string> productIds, std::weak_ptr<IStoreListener> listener) {
    _products.clear();
    _listener = listener;
    // The fault is taken now, by this call, and not by whichever step happens to run first.
    Scheduler::Post([this, productIds = std::move(productIds), listener, failure = Faults.Initialize.Take()] {
        const auto receiver = listener.lock();
        // Another listener may have taken over since the call, or this one may have died; the step
        // then reports nothing and adds no products.
        if (!receiver || receiver != _listener.lock())
            return;
        if (failure) {
            receiver->OnInitializeFailed(*failure);
            return;
        }
        for (const auto& id : productIds) {
            // An id that is repeated in the list gets one product.
            if (!Find(id))
                _products.push_back(Describe(id));
        }
        receiver->OnInitialized();
        // The loop runs over its own copy of the list, so a listener may confirm a purchase, and
        // thereby rewrite the file, while it is being handed the others.
        for (const auto& receipt : PendingPurchases())
            Deliver(receipt);
    });
}

// The pointer goes into the product list and holds only until the next Initialize clears or
// refills it.
const StoreProduct* Store::Find(const std::string& productId) const {
    const auto product = std::ranges::find(_products, productId, &StoreProduct::Id);
    return product == _products.end() ? nullptr : &*product;
}

void Store::InitiatePurchase(const std::string& productId) {
    const auto* product = Find(productId);
    if (!product || !product->AvailableToPurchase) {
        Scheduler::Post([this, productId] { Refuse(productId, PurchaseFailureReason::ProductUnavailable); });
        return;
    }
    const Sheet sheet{SheetKind::Purchase, product->LocalizedTitle, product->LocalizedPriceString, {"Buy", "Cancel"}};
    // Captures the id and not the product, whose pointer may be stale by the time the player
    // answers. The Purchase fault is taken only after "Buy", so a cancel leaves it armed.
    StandInSheets::Instance().Ask(sheet, [this, productId](std::string_view outcome) {
        if (outcome != "Buy")
            Refuse(productId, PurchaseFailureReason::UserCancelled);
        else if (Faults.Purchase.Take())
            Refuse(productId, PurchaseFailureReason::PaymentDeclined);
        else
            Charge(productId);
    });
}

void Store::ConfirmPendingPurchase(const StoreProduct& product) {
    auto pending = PendingPurchases();
    // Matched by transaction and not by product id. A product taken from Find has no TransactionId
    // and so confirms nothing; the file is written only when a receipt was removed.
    if (std::erase_if(pending, [&](const auto& receipt) { return receipt.TransactionId == product.TransactionId; }))
        SaveServiceState(PendingFile, pending);
}

void Store::RestoreTransactions(std::function<void(bool)> done) {
    Scheduler::Post(std::bind_front(std::move(done), !Faults.Restore.Take()));
}

std::string Store::TitleOf(const StoreListing& listing) const {
    // With Language "German" this looks for "german" and then "english"; with neither, the title
    // is empty.
    for (const std::string& language : {ToLower(Language), std::string("english")}) {
        if (const auto title = listing.Titles.find(language); title != listing.Titles.end())
            return title->second;
    }
    return {};
}

StoreProduct Store::Describe(const std::string& productId) const {
    StoreProduct product{.Id = productId, .StoreSpecificId = productId};
    if (const auto entry = Listings.find(productId); entry != Listings.end()) {
        const StoreListing& listing = entry->second;
        product.LocalizedTitle = TitleOf(listing);
        product.LocalizedDescription = listing.Description;
        // Divided by 100.0 and not 100, which would drop the cents: 199 gives 1.99.
        product.LocalizedPrice = listing.Cents / 100.0;
        product.IsoCurrencyCode = "USD";
        // As the shop's cards write it.
        product.LocalizedPriceString = Format("{0} {1}", product.LocalizedPrice, product.IsoCurrencyCode);
        product.AvailableToPurchase = true;
    }
    return product;
}

void Store::Charge(const std::string& productId) {
    std::optional<StoreReceipt> receipt;
    try {
        receipt = PaidPurchase(productId);
    } catch (const std::exception& failure) {
        // A purchase that cannot be kept until it is consumed must not be made.
        return Refuse(productId, PurchaseFailureReason::PaymentDeclined, Exception::From(failure).Type());
    }
    // Outside the try, so that an exception from the listener isn't reported as a declined
    // payment.
    Deliver(*receipt);
}

void Store::Deliver(const StoreReceipt& receipt) const {
    // Described afresh from the listings, since a pending receipt may be for a product that this
    // initialisation didn't ask for.
    auto product = Describe(receipt.ProductId);
    product.TransactionId = receipt.TransactionId;
    product.Receipt = ToJson(receipt);
    if (const auto listener = _listener.lock())
        listener->ProcessPurchase(product);
}

void Store::Refuse(const std::string& productId, PurchaseFailureReason reason, ExceptionType cause) const {
    if (const auto listener = _listener.lock())
        listener->OnPurchaseFailed(productId, reason, cause);
}

} // namespace backline::sdk
