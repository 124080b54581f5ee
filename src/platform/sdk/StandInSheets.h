#pragma once

#include "platform/base/Enum.h"
#include "platform/reactive/Event.h"

#include <deque>
#include <string>

namespace backline::sdk {

enum class SheetKind { Purchase, Video, SignIn, Link };
BACKLINE_ENUM(SheetKind, Purchase, Video, SignIn, Link)

/// A question that an outside service would put to the player in a window of its own.
struct Sheet {
    SheetKind Kind{};
    /// The product, placement, provider or address.
    std::string Subject;
    /// The price of a purchase.
    std::string Detail;
    /// What the player can do. The last one backs out.
    std::vector<std::string> Outcomes;
};

/// The sheets that wait for the player, shown one at a time.
class StandInSheets {
public:
    using Callback = std::function<void(std::string_view outcome)>;

    static StandInSheets& Instance();

    void Ask(Sheet sheet, Callback answered);
    const Sheet* Current() const;
    /// Closes the current sheet; its service hears in a later frame. Throws for an outcome that is not on offer.
    void Answer(std::string outcome);

    /// The current sheet is another one, or none.
    Event<> Changed;

private:
    std::deque<std::pair<Sheet, Callback>> _waiting;
};

} // namespace backline::sdk
