#include "backend/shop/PurchaseCmd.h"

#include "backend/shop/StorePurchaseCmds.h"
#include "core/helpers/Extensions.h"
#include "core/localization/ILocalizer.h"
#include "model/client/GetInventoryCmd.h"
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

int BalanceOf(const std::string& currencyCode) {
    const auto user = AppModel::ReadUser();
    if (currencyCode == CurrencyCode::Energy)
        return user.Inventory().CurrentEnergyAmount();
    const Currency& currency = user.Inventory().Currency();
    return currencyCode == CurrencyCode::Gems ? currency.Gems : currency.Unity;
}

/// The purchases whose answer was lost, by their request. Trying one again repeats its request id, so that the backend
/// carries it out once, whichever attempt reaches it; an answer to that id settles it.
class UnsettledPurchases {
public:
    std::string IdFor(const std::string& request) const {
        const auto lost = _ids.find(request);
        return lost != _ids.end() ? lost->second : RandomHex(16);
    }

    void Lost(const std::string& request, const std::string& id) { _ids[request] = id; }

    void Answered(const std::string& request, const std::string& id) {
        if (const auto lost = _ids.find(request); lost != _ids.end() && lost->second == id)
            _ids.erase(lost);
    }

private:
    std::map<std::string, std::string> _ids;
};

CmdPtr MakePurchase(const std::string& productId, bool isStoreDeal, CurrencyPrice price, GrantCallback callback) {
    if (isStoreDeal)
        return MakeCmd<StartPurchaseCmd>(productId, std::move(callback));
    return MakeCmd<PurchaseWithVirtualCurrencyCmd>(productId, std::move(price), std::move(callback));
}

} // namespace

int CurrencyPrice::SpriteIndex() const {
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
    const auto onAnswer = Step([this](DialogButtons pressed) {
        if (pressed == DialogButtons::Confirm)
            Buy();
        else
            Notifier.OnFinishing();
    });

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
    const std::string intent = ToJson(request);
    request.RequestId = RunGlobal<UnsettledPurchases>().IdFor(intent);

    const auto onResult = Step([this, intent, id = request.RequestId](const GrantResult&) {
        RunGlobal<UnsettledPurchases>().Answered(intent, id);
        RunIsolated([this] { SafeInvoke(_callback, _productId); });
        Succeed();
    });
    const auto onError = Step([this, intent, id = request.RequestId](const PlayFabError& error) {
        if (error.AnswerIsLost())
            RunGlobal<UnsettledPurchases>().Lost(intent, id);
        else
            RunGlobal<UnsettledPurchases>().Answered(intent, id);
        RefreshIfAnswerIsLost(error, Step([this, error] { OnRefused(error); }));
    });
    PlayFabClientAPI::PurchaseItem(request, onResult, onError);
}

void PurchaseWithVirtualCurrencyCmd::OnRefused(const PlayFabError& error) {
    const auto& texts = Resolve<ILocalizer>();
    const bool cannotPay = error.Error == PlayFabErrorCode::InsufficientFunds;
    const std::string content = texts.Get(cannotPay ? "purchase-insufficient-title" : "purchase-failed-content");
    Resolve<IDialog>().Show(texts.Get("purchase-failed-title"), content, DialogButtons::OK);
    Fail(error.ErrorMessage);
}

} // namespace backline
