/*
 * Chooses the band that the loadout starts with from the performers that the player owns. The
 * imposed band is tried first and counts only as a whole; failing that comes the saved one, mended
 * role by role, and with nothing saved the first owned performer of each role. All three paths
 * walk the roles in BandOrder, so the result keeps that order whichever path made it.
 */
#include "concert/loadout/OpeningBand.h"

#include <algorithm>

namespace backline {
namespace {

using enum CharacterRole;
constexpr std::array BandOrder{Guitarist, Vocals, Drummer, Bassist};

PerformerPtr WithId(const std::vector<PerformerPtr>& owned, int id) {
    const auto found = std::ranges::find(owned, id, &Performer::Id);
    return found == owned.end() ? nullptr : *found;
}

/// Owned, and playing that role.
PerformerPtr WithId(const std::vector<PerformerPtr>& owned, int id, CharacterRole role) {
    PerformerPtr performer = WithId(owned, id);
    return performer && performer->Role() == role ? performer : nullptr;
}

/// Empty unless the player owns all four, each in the role that it is named for.
std::vector<PerformerPtr> ImposedBand(const std::vector<PerformerPtr>& owned, const PerformerIdByRole& imposed) {
    std::vector<PerformerPtr> band;
    for (const CharacterRole role : BandOrder) {
        // One role that is not named, not owned or played by someone else's role drops the whole
        // imposed band, and the empty result sends OpeningBand on to the saved one.
        const PerformerPtr performer = imposed.contains(role) ? WithId(owned, imposed.at(role), role) : nullptr;
        if (!performer)
            return {};
        band.push_back(performer);
    }
    return band;
}

std::vector<PerformerPtr> SavedBand(const std::vector<PerformerPtr>& owned, const PerformerIdByRole& saved) {
    std::vector<PerformerPtr> band;
    for (const CharacterRole role : BandOrder) {
        if (saved.contains(role)) {
            const PerformerPtr performer = WithId(owned, saved.at(role), role);
            // A saved id that is no longer owned, or is of another role, gives way to the first
            // owned performer of the role. With 5 saved as guitarist and 9 as bassist, and only 5
            // owned, the band is 5, the first vocalist and the first bassist; the drummer's place
            // was saved empty and stays so.
            band.push_back(performer ? performer : FirstOfRole(owned, role));
        } else if (role == Vocals) {
            // No concert can start without a voice.
            band.push_back(FirstOfRole(owned, role));
        }
    }
    // FirstOfRole gives null for a role that nobody plays. Dropping those means that an index in
    // the band does not tell the role.
    std::erase(band, nullptr);
    return band;
}

} // namespace

PerformerPtr FirstOfRole(const std::vector<PerformerPtr>& owned, CharacterRole role) {
    const auto found = std::ranges::find(owned, role, &Performer::Role);
    return found == owned.end() ? nullptr : *found;
}

std::vector<PerformerPtr> FirstOfEachRole(const std::vector<PerformerPtr>& owned,
                                          std::span<const CharacterRole> roles) {
    std::vector<PerformerPtr> band;
    for (const CharacterRole role : roles) {
        if (PerformerPtr performer = FirstOfRole(owned, role))
            band.push_back(std::move(performer));
    }
    return band;
}

std::vector<PerformerPtr> OpeningBand(const std::vector<PerformerPtr>& owned, const PerformerIdByRole& imposed,
                                      const PerformerIdByRole& saved) {
    if (auto band = ImposedBand(owned, imposed); !band.empty())
        return band;
    return saved.empty() ? FirstOfEachRole(owned, BandOrder) : SavedBand(owned, saved);
}

} // namespace backline
