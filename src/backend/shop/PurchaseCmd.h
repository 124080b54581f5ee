#pragma once

#include "model/commands/DelegatingCmd.h"

namespace backline {

struct PlayFabError;

/// Hears the product's id once it has been granted. The game's copy of the inventory is the caller's to refresh.
using GrantCallback = std::function<void(const std::string& productId)>;

struct CurrencyPrice {
    /// One of `CurrencyCode`.
    std::string Code;
    int Amount = 0;

    /// The currency's picture inside a text. Throws OutOfRange for an unknown code.
    int SpriteIndex() const;
};

/// Tells the player, in their language, that a purchase was not made: the text under `contentKey` says why.
void ShowPurchaseFailed(const char* contentKey);

/// Buys an offer: in the platform's store when it is a store deal, else for that price.
class PurchaseCmd : public DelegatingCmd {
public:
    PurchaseCmd(const std::string& productId, bool isStoreDeal, CurrencyPrice price = {}, GrantCallback callback = {});
};

/// Asks the player, then buys a catalogue item with one of the game's currencies. When the player cannot pay or says
/// no, it reports only finishing. When the answer is lost, the failure waits for the inventory, and buying the same
/// item at the same price again is the same purchase to the backend until an answer to it has come.
class PurchaseWithVirtualCurrencyCmd : public CmdBase {
public:
    PurchaseWithVirtualCurrencyCmd(std::string productId, CurrencyPrice price, GrantCallback callback = {})
        : _productId(std::move(productId)), _price(std::move(price)), _callback(std::move(callback)) {}

    void Execute() override;

private:
    void Ask();
    void Buy();
    void OnRefused(const PlayFabError& error);

    std::string _productId;
    CurrencyPrice _price;
    GrantCallback _callback;
};

} // namespace backline
