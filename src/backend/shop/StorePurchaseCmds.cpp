/*
 * Carries a real-money purchase from payment to grant. `StartPurchaseCmd` pays through the
 * platform's store, then hands the bought product to `GrantPurchaseCmd`, which presents the
 * receipt to the backend, consumes the purchase and has it tracked. `InitializeStoreCmd` joins the
 * same path halfway: a purchase the store still holds unclaimed goes straight to the grant. The
 * order of grant before consume must hold, since the pending purchase is what a later start
 * collects.
 */
#include "backend/shop/StorePurchaseCmds.h"

#include "backend/account/ForPlatform.h"
#include "backend/shop/CatalogCmds.h"
#include "core/helpers/Extensions.h"
#include "core/localization/ILocalizer.h"
#include "core/services/IFacebookPlugin.h"
#include "core/services/IFirebase.h"
#include "core/services/StoreHelper.h"
#include "model/client/GetInventoryCmd.h"
#include "model/contracts/Navigation.h"
#include "model/contracts/Settings.h"
#include "model/services/SingularPlugin.h"
#include "model/user/AppModel.h"
#include "model/user/Billing.h"
#include "platform/base/Crypto.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

constexpr Logger Log{"StartPurchaseCmd"};

std::vector<std::string> DealIds() {
    const auto user = AppModel::ReadUser();
    std::vector<std::string> ids;
    for (const PlayfabDeal& deal : user.Billing().Deals())
        ids.push_back(deal.CatalogItem.ItemId);
    return ids;
}

/// The money has gone, and a player who hears nothing pays again.
void ShowPurchaseIsPending() {
    const auto& texts = Resolve<ILocalizer>();
    Resolve<IDialog>().Show(texts.Get("purchase-pending-title"), texts.Get("purchase-pending-content"),
                            DialogButtons::OK);
}

} // namespace

void InitializeStoreCmd::Execute() {
    Notifier.OnStarting();
    StoreHelper::Initialize(DealIds(), [](const StoreProduct& unclaimed) {
        // Each unclaimed purchase has its own grant, and only a granted one reloads: of three
        // unclaimed with one refused, two reload.
        MakeCmd<GrantPurchaseCmd>(unclaimed)->IfOk([] { RunCmd<ReloadPurchasesCmd>(); }).Execute();
    });
    // A grant that fails does not fail this command.
    Succeed();
}

void StartPurchaseBaseCmd::NativeBuy(const std::string& productId) {
    const auto onPaid = Step([this](const StoreProduct& product) {
        // Must be set before `Succeed`, because `StartPurchaseCmd` reads it as soon as the payment
        // has succeeded.
        BoughtItem = product;
        Succeed();
    });
    StoreHelper::StartPurchase(productId, onPaid, FailStep());
}

// The platform command is built from the member `_productId`, as the parameter has been moved from
// by then. This relies on `_productId` being declared before `_purchaseCmd`.
StartPurchaseCmd::StartPurchaseCmd(std::string productId, GrantCallback callback)
    : _productId(std::move(productId)), _callback(std::move(callback)),
      _purchaseCmd(std::static_pointer_cast<StartPurchaseBaseCmd>(
          MakeCmdForPlatform<StartPurchaseAndroidCmd, StartPurchaseIOsCmd>(_productId))) {}

// Runs once per object, since the payment command is given away on the first run.
void StartPurchaseCmd::Execute() {
    Notifier.OnStarting();
    Log.Info("Starting purchase for: {}", _productId);
    // Its callbacks hold this command, so this command must not go on holding it.
    const auto payment = std::exchange(_purchaseCmd, nullptr);
    // The store charges nothing when this device cannot keep the purchase until it is granted.
    payment->IfError([](const Exception& failure) {
        if (failure.Type() == ExceptionType::DiskFull)
            ShowPurchaseFailed("PU_DiskFull");
    });
    RunInner(payment, [this, &boughtItem = payment->BoughtItem] {
        const auto grant = MakeCmd<GrantPurchaseCmd>(boughtItem);
        // By now the payment has succeeded, so the player is told it is pending, not that it
        // failed.
        grant->IfError([](const Exception&) { ShowPurchaseIsPending(); });
        RunInner(grant, [this] {
            RunIsolated([this] { SafeInvoke(_callback, _productId); });
            Succeed();
        });
    });
}

void GrantPurchaseCmd::Execute() {
    Notifier.OnStarting();
    const auto onGranted = Step([this](const GrantResult&) {
        StoreHelper::ConsumePurchase(_boughtItem);
        // Tracked here and not after the payment, so that a purchase collected from an earlier run
        // is tracked too.
        RunIsolated([this] { RunCmd<TrackIapPurchaseCmd>(_boughtItem.Id); });
        Succeed();
    });
    const auto onError = Step([this](const PlayFabError& error) {
        Log.Error("Cannot grant the purchase of {}: {}", _boughtItem.Id, error.ErrorMessage);
        // The message is copied because the failure may be reported after `error` has gone.
        RefreshIfAnswerIsLost(error, Step([this, message = error.ErrorMessage] { Fail(message); }));
    });
    PlayFabClientAPI::GrantStoreReceipt({_boughtItem.Id, _boughtItem.Receipt, RandomHex(16)}, onGranted, onError);
}

void TrackIapPurchaseCmd::Execute() {
    Notifier.OnStarting();
    const LocalizedPrice price = StoreHelper::GetLocalizedPrice(_productId);
    Resolve<IFacebookPlugin>().LogPurchase(_productId, price.Price, price.IsoCurrencyCode);
    // Takes the currency before the amount, the reverse of the call above.
    Resolve<IFirebase>().LogPurchase(_productId, price.IsoCurrencyCode, price.Price);
    Resolve<ISingularPlugin>().TrackIapPurchase(_productId);
    Succeed();
}

} // namespace backline
