#include "backend/shop/PurchaseCmd.h"

#include "backend/shop/StorePurchaseCmds.h"
#include "core/helpers/Extensions.h"
#include "core/localization/ILocalizer.h"
#include "model/contracts/Navigation.h"
#include "model/rules/ItemIds.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

struct Wallet {
    int Balance = 0;
    /// The currency's picture inside a text.
    int SpriteIndex = 0;
};

Wallet WalletOf(const std::string& currencyCode) {
    const auto user = AppModel::ReadUser();
    if (currencyCode == CurrencyCode::Unity)
        return {user.Inventory().Currency().Unity, 0};
    if (currencyCode == CurrencyCode::Gems)
        return {user.Inventory().Currency().Gems, 1};
    if (currencyCode == CurrencyCode::Energy)
        return {user.Inventory().CurrentEnergyAmount(), 2};
    Throw(ExceptionType::OutOfRange, "There is no currency '{}'", currencyCode);
}

CmdPtr MakePurchase(const std::string& productId, bool isStoreDeal, CurrencyPrice price, GrantCallback callback) {
    if (isStoreDeal)
        return MakeCmd<StartPurchaseCmd>(productId, std::move(callback));
    return MakeCmd<PurchaseWithVirtualCurrencyCmd>(productId, std::move(price), std::move(callback));
}

} // namespace

PurchaseCmd::PurchaseCmd(const std::string& productId, bool isStoreDeal, CurrencyPrice price, GrantCallback callback)
    : DelegatingCmd(MakePurchase(productId, isStoreDeal, std::move(price), std::move(callback))) {}

void PurchaseWithVirtualCurrencyCmd::Execute() {
    Step([this] { Ask(); })();
}

void PurchaseWithVirtualCurrencyCmd::Ask() {
    const Wallet wallet = WalletOf(_price.Code);
    const auto& texts = Resolve<ILocalizer>();
    const auto onAnswer = Step([this](DialogButtons pressed) {
        if (pressed == DialogButtons::Confirm)
            Buy();
        else
            Notifier.OnFinishing();
    });

    if (wallet.Balance < _price.Amount) {
        const std::string content = Format(texts.Get("purchase-insufficient-content"), wallet.SpriteIndex);
        Resolve<IDialog>().Show(texts.Get("purchase-insufficient-title"), content, DialogButtons::OK, onAnswer);
    } else {
        const std::string content = Format(texts.Get("purchase-confirm-content"), _price.Amount, wallet.SpriteIndex);
        Resolve<IDialog>().Show(texts.Get("purchase-confirm-title"), content,
                                DialogButtons::Confirm | DialogButtons::Cancel, onAnswer);
    }
}

void PurchaseWithVirtualCurrencyCmd::Buy() {
    Notifier.OnStarting();
    const auto onResult = Step([this](const GrantResult&) {
        RunIsolated([this] { SafeInvoke(_callback, _productId); });
        Succeed();
    });
    PlayFabClientAPI::PurchaseItem({_productId, _price.Amount, _price.Code}, onResult,
                                   Step([this](const PlayFabError& error) { OnRefused(error); }));
}

void PurchaseWithVirtualCurrencyCmd::OnRefused(const PlayFabError& error) {
    const auto& texts = Resolve<ILocalizer>();
    const bool cannotPay = error.Error == PlayFabErrorCode::InsufficientFunds;
    const std::string content = texts.Get(cannotPay ? "purchase-insufficient-title" : "purchase-failed-content");
    Resolve<IDialog>().Show(texts.Get("purchase-failed-title"), content, DialogButtons::OK);
    Fail(error.ErrorMessage);
}

} // namespace backline
