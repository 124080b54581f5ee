#pragma once

#include <optional>

namespace backline {

class BillingReadWrapper;
class UserReadGuard;
struct PlayfabDeal;

namespace StarterPack {

std::optional<PlayfabDeal> FindDeal(const BillingReadWrapper& billing);
/// A tutorial is due, or something is on screen over the hub.
bool WouldInterrupt(const UserReadGuard& user);
/// Opens its form.
void ShowOffer(const UserReadGuard& user);
/// Opens its form unasked, once in a run of the game. While a tutorial is due or anything else is on screen it does
/// nothing, and keeps its turn for a later call.
void OfferOnce(const UserReadGuard& user);

} // namespace StarterPack
} // namespace backline
