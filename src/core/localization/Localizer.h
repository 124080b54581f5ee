/*
 * Declares two localizers that each keep their own table in memory and answer lookups from it. In
 * both, the plain lookup goes through the one with a fallback, so the handling of missing keys
 * lives in one method per class.
 */
#pragma once

#include "core/localization/ILocalizer.h"

namespace backline {

/// The game's localizer. Keys match whatever their letter case.
class Localizer final : public ILocalizer {
public:
    std::string Get(std::string_view key) const override { return GetOrFallBack(key, {}); }
    std::string GetOrFallBack(std::string_view key, std::string_view fallback) const override;
    // Unlike a lookup, this logs nothing for a missing key. An entry whose text is empty still
    // counts as present.
    bool CheckLocalization(std::string_view key) const override { return _words.contains(key); }
    void Register(const TextTable& words) override;
    void Append(const TextTable& words) override;
    void UpdateAllKeysTo(const std::string& newValue) override;

private:
    // Being transparent, it lets the map search by string_view without building a std::string.
    struct IgnoreCase {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const;
    };

    // Spellings that differ only in ASCII case share one entry.
    std::map<std::string, std::string, IgnoreCase> _words;
};

/// For screens that run without the game's tables: a missing key quietly reads as itself.
class TestLocalizer final : public ILocalizer {
public:
    std::string Get(std::string_view key) const override { return GetOrFallBack(key, {}); }
    std::string GetOrFallBack(std::string_view key, std::string_view fallback) const override;
    bool CheckLocalization(std::string_view key) const override { return _words.contains(key); }
    void Register(const TextTable& words) override { _words = words; }
    void Append(const TextTable& words) override;
    void UpdateAllKeysTo(const std::string& newValue) override;

private:
    // Ordered by plain string comparison, so here letter case matters: "Play" does not find
    // "play".
    TextTable _words;
};

} // namespace backline
