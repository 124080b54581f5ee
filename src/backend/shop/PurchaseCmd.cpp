/*
 * Buys a product either as a store deal or with in-game currency. PurchaseCmd picks the command
 * and delegates to it. The currency purchase goes from Ask, which shows a dialog, to Buy, which
 * sends the request, and on to the caller's callback or to OnRefused. UnsettledRequests remembers
 * the id of a request whose answer was lost, so that a repeat of the same purchase goes out under
 * the same id.
 */
#include "backend/shop/PurchaseCmd.h"

#include "backend/shop/StorePurchaseCmds.h"
#include "core/helpers/Extensions.h"
#include "core/localization/ILocalizer.h"
#include "model/client/GetInventoryCmd.h"
#include "model/client/UnsettledRequests.h"
#include "model/contracts/Navigation.h"
#include "model/rules/ItemIds.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "platform/base/Crypto.h"
#include "platform/base/Global.h"
#include "platform/base/ServiceContainer.h"
#include "platform/sdk/backend/BackendClient.h"

namespace backline {
namespace {

// A code that is neither energy nor gems is read as Unity. Ask calls SpriteIndex first, so a code
// missing from CurrencyKinds throws before it gets here.
int BalanceOf(const std::string& currencyCode) {
    const auto user = AppModel::ReadUser();
    if (currencyCode == CurrencyCode::Energy)
        return user.Inventory().CurrentEnergyAmount();
    const Currency& currency = user.Inventory().Currency();
    return currencyCode == CurrencyCode::Gems ? currency.Gems : currency.Unity;
}

// A store deal takes no price from here; the given one is dropped.
CmdPtr MakePurchase(const std::string& productId, bool isStoreDeal, CurrencyPrice price, GrantCallback callback) {
    if (isStoreDeal)
        return MakeCmd<StartPurchaseCmd>(productId, std::move(callback));
    return MakeCmd<PurchaseWithVirtualCurrencyCmd>(productId, std::move(price), std::move(callback));
}

} // namespace

void ShowPurchaseFailed(const char* contentKey) {
    const auto& texts = Resolve<ILocalizer>();
    Resolve<IDialog>().Show(texts.Get("purchase-failed-title"), texts.Get(contentKey), DialogButtons::OK);
}

int CurrencyPrice::SpriteIndex() const {
    // The position in CurrencyKinds is the sprite number that the dialog texts show, so reordering
    // that table changes the icons.
    const auto code = std::ranges::find(CurrencyKinds, Code, &CurrencyKind::Code);
    if (code == CurrencyKinds.end())
        Throw(ExceptionType::OutOfRange, "There is no currency '{}'", Code);
    return static_cast<int>(code - CurrencyKinds.begin());
}

PurchaseCmd::PurchaseCmd(const std::string& productId, bool isStoreDeal, CurrencyPrice price, GrantCallback callback)
    : DelegatingCmd(MakePurchase(productId, isStoreDeal, std::move(price), std::move(callback))) {}

void PurchaseWithVirtualCurrencyCmd::Execute() {
    Step([this] { Ask(); })();
}

void PurchaseWithVirtualCurrencyCmd::Ask() {
    const int sprite = _price.SpriteIndex();
    const auto& texts = Resolve<ILocalizer>();
    // An answer other than Confirm finishes the command without success or failure. The dialog for
    // too low a balance offers only OK, so it cannot lead to Buy.
    const auto onAnswer = Step([this](DialogButtons pressed) {
        if (pressed == DialogButtons::Confirm)
            Buy();
        else
            Notifier.OnFinishing();
    });

    // A balance equal to the price is enough. This looks at the local copy; the backend may still
    // refuse for lack of funds, which OnRefused handles.
    if (BalanceOf(_price.Code) < _price.Amount) {
        const std::string content = Format(texts.Get("purchase-insufficient-content"), sprite);
        Resolve<IDialog>().Show(texts.Get("purchase-insufficient-title"), content, DialogButtons::OK, onAnswer);
    } else {
        const std::string content = Format(texts.Get("purchase-confirm-content"), _price.Amount, sprite);
        Resolve<IDialog>().Show(texts.Get("purchase-confirm-title"), content,
                                DialogButtons::Confirm | DialogButtons::Cancel, onAnswer);
    }
}

void PurchaseWithVirtualCurrencyCmd::Buy() {
    Notifier.OnStarting();
    PurchaseItemRequest request{_productId, _price.Amount, _price.Code};
    // The key is built before the request id is set. With the random id inside, no two tries would
    // have the same key, and a lost request would not be found again.
    const std::string intent = ToJson(request);
    request.RequestId = RunGlobal<UnsettledRequests>().IdOf(intent).value_or(RandomHex(16));

    const auto onResult = Step([this, intent, id = request.RequestId](const GrantResult&) {
        // The request is settled before the callback runs, so whatever happens there, the next
        // purchase of this product gets a fresh id.
        RunGlobal<UnsettledRequests>().Answered(intent, id);
        RunIsolated([this] { SafeInvoke(_callback, _productId); });
        Succeed();
    });
    const auto onError = Step([this, intent, id = request.RequestId](const PlayFabError& error) {
        // A lost answer keeps the id for the next try, and a real answer drops it. An error that
        // is neither leaves the record alone, so an id kept from an earlier lost try stays in use.
        if (error.AnswerIsLost())
            RunGlobal<UnsettledRequests>().Lost(intent, id);
        else if (error.WasAnswered())
            RunGlobal<UnsettledRequests>().Answered(intent, id);
        // The error is copied, since the refusal may be shown only after the inventory has been
        // refreshed.
        RefreshIfAnswerIsLost(error, Step([this, error] { OnRefused(error); }));
    });
    PlayFabClientAPI::PurchaseItem(request, onResult, onError);
}

void PurchaseWithVirtualCurrencyCmd::OnRefused(const PlayFabError& error) {
    ShowPurchaseFailed(error.Error == PlayFabErrorCode::InsufficientFunds ? "purchase-insufficient-title"
                       : error.Error == PlayFabErrorCode::DiskFull        ? "PU_DiskFull"
                                                                          : "purchase-failed-content");
    Fail(error.ErrorMessage);
}

} // namespace backline
