#pragma once

#include "model/data/Enums.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace backline {

namespace CurrencyCode {
inline constexpr char Gems[] = "GE";
inline constexpr char Unity[] = "UN";
inline constexpr char Energy[] = "EN";
} // namespace CurrencyCode

struct CurrencyKind {
    const char* Code;
    ItemType Type;
};
/// In the order in which screens show them, which is also that of their `<sprite=N>` in texts.
inline constexpr std::array<CurrencyKind, 3> CurrencyKinds{{
    {CurrencyCode::Unity, ItemType::Unity},
    {CurrencyCode::Gems, ItemType::Gem},
    {CurrencyCode::Energy, ItemType::Energy},
}};
/// Nothing for a text that is not the code of one of the game's currencies.
std::optional<ItemType> CurrencyTypeOf(std::string_view code);

/// The classes of catalogue items that the game knows.
namespace ItemClass {
inline constexpr char Performer[] = "performer";
inline constexpr char Song[] = "song";
inline constexpr char PerformerShard[] = "performer_shard";
inline constexpr char GachaTicket[] = "gacha_ticket";
inline constexpr char Collectable[] = "collectable";
inline constexpr char Store[] = "store";
inline constexpr char PlayfabDeal[] = "playfabDeal";
} // namespace ItemClass

/// The keys of an owned item's custom data.
namespace ItemDataKey {
inline constexpr char Xp[] = "xp";
inline constexpr char Level[] = "lvl";
inline constexpr char Fuel[] = "fuel";
inline constexpr char IsUnlocked[] = "IsUnlocked";
} // namespace ItemDataKey

/// The catalogue item id of a performer, song or collectable: "performer_12".
std::string ItemIdOf(std::string_view itemClass, int staticId);
/// The static id within a catalogue item id: 12 for "performer_12". Throws Format.
int StaticIdOf(std::string_view itemId);

} // namespace backline
