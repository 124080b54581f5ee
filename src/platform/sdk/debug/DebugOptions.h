#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Strings.h"
#include "platform/reactive/Event.h"

#include <fmt/format.h>

#include <concepts>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backline {

/// Decides which editor the debug panel shows.
enum class DebugOptionKind { Button, Flag, Integer, Decimal, Text, Choice };

/// A button or a value of the debug panel. Values travel as text, flags as "true" and "false".
struct DebugOption {
    std::string Name;
    DebugOptionKind Kind = DebugOptionKind::Button;
    std::function<void()> Press;
    std::function<std::string()> Get;
    /// False, and nothing changes, when the text is no value of the option's type.
    std::function<bool(std::string_view)> Set;
    std::vector<std::string> Choices;
    /// The lowest and highest value of a number that has a range.
    std::optional<std::pair<double, double>> Range;
};

/// A heading of the debug panel. What its options refer to must live as long as the process.
class DebugCategory {
public:
    explicit DebugCategory(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<DebugOption>& Options() const { return _options; }

    DebugCategory& Button(std::string name, std::function<void()> press);

    template <class T>
    DebugCategory& Option(std::string name, T& value, std::optional<std::pair<double, double>> range = {}) {
        return Option<T>(
            std::move(name), [&value] { return value; }, [&value](T next) { value = std::move(next); }, range);
    }

    /// A number is clamped to `range`.
    template <class T>
    DebugCategory& Option(std::string name, std::function<T()> get, std::function<void(T)> set,
                          std::optional<std::pair<double, double>> range = {}) {
        DebugOption option{.Name = std::move(name), .Kind = KindOf<T>(), .Range = range};
        if constexpr (NamedEnum<T>) {
            for (const auto& entry : EnumEntries<T>)
                option.Choices.emplace_back(entry.Name);
            option.Get = [get] { return std::string(EnumName(get())); };
        } else {
            option.Get = [get] { return fmt::to_string(get()); };
        }
        option.Set = [set, range](std::string_view text) {
            auto value = Parse<T>(text);
            if constexpr (KindOf<T>() == DebugOptionKind::Integer || KindOf<T>() == DebugOptionKind::Decimal) {
                if (value && range)
                    value = std::clamp(*value, static_cast<T>(range->first), static_cast<T>(range->second));
            }
            if (value)
                set(std::move(*value));
            return value.has_value();
        };
        _options.push_back(std::move(option));
        return *this;
    }

private:
    template <class T>
    static constexpr DebugOptionKind KindOf() {
        if (std::same_as<T, bool>)
            return DebugOptionKind::Flag;
        if (std::integral<T>)
            return DebugOptionKind::Integer;
        if (std::floating_point<T>)
            return DebugOptionKind::Decimal;
        return NamedEnum<T> ? DebugOptionKind::Choice : DebugOptionKind::Text;
    }

    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::same_as<T, bool>)
            return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
        else if constexpr (NamedEnum<T>)
            return ParseEnum<T>(text);
        else if constexpr (std::is_arithmetic_v<T>)
            return ParseNumber<T>(text);
        else
            return T(text);
    }

    std::string _name;
    std::vector<DebugOption> _options;
};

/// What the debug panel lists, and what a playthrough's `debug` step calls.
///
///     DebugOptions::Category("Buildings").Option("BuildingId", BuildingId).Button("LockBuilding", [this] { … });
namespace DebugOptions {

/// Made on first use; categories and their options keep the order in which they were added.
DebugCategory& Category(std::string_view name);
const std::deque<DebugCategory>& Categories();
const DebugOption* Find(std::string_view name);

/// For a button that leaves the panel behind.
void HidePanel();
const Event<>& HideRequested();

} // namespace DebugOptions
} // namespace backline
