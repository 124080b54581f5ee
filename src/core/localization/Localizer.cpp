/*
 * Looks up, merges and overwrites texts for the two localizers. They differ on a missing key: one
 * logs an error and returns the fallback, the other returns the key itself.
 */
#include "core/localization/Localizer.h"

#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"Localizer"};

} // namespace

bool Localizer::IgnoreCase::operator()(std::string_view left, std::string_view right) const {
    // Only ASCII letters are folded; other bytes compare as they are. "OK" and "ok" are equal
    // because neither sorts before the other.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

std::string Localizer::GetOrFallBack(std::string_view key, std::string_view fallback) const {
    if (!key.empty()) {
        if (const auto word = _words.find(key); word != _words.end())
            return word->second;
        Log.Error("Cannot find localization key: '{}'", key);
    }
    return std::string(fallback);
}

void Localizer::Register(const TextTable& words) {
    _words.clear();
    Append(words);
}

void Localizer::Append(const TextTable& words) {
    // A key that differs only in case overwrites the text but keeps the first spelling. Within one
    // table "PLAY" sorts before "Play", so the text of "Play" wins.
    for (const auto& [key, text] : words)
        _words[key] = text;
}

void Localizer::UpdateAllKeysTo(const std::string& newValue) {
    // Only the texts change; a key that was missing stays missing.
    std::ranges::fill(_words | std::views::values, newValue);
}

std::string TestLocalizer::GetOrFallBack(std::string_view key, std::string_view fallback) const {
    if (key.empty())
        return std::string(fallback);
    const auto word = _words.find(key);
    // The fallback serves only the empty key; a missing one ignores it.
    return word == _words.end() ? std::string(key) : word->second;
}

void TestLocalizer::Append(const TextTable& words) {
    for (const auto& [key, text] : words)
        _words[key] = text;
}

void TestLocalizer::UpdateAllKeysTo(const std::string& newValue) {
    std::ranges::fill(_words | std::views::values, newValue);
}

} // namespace backline
