#pragma once

#include "model/band/Performer.h"

#include <map>
#include <span>

namespace backline {

using PerformerIdByRole = std::map<CharacterRole, int>;

/// Null when nobody plays it.
PerformerPtr FirstOfRole(const std::vector<PerformerPtr>& owned, CharacterRole role);
/// The first owned performer of each of the roles, in their order. A role that nobody plays is left out.
std::vector<PerformerPtr> FirstOfEachRole(const std::vector<PerformerPtr>& owned, std::span<const CharacterRole> roles);

/// The band that the loadout opens with, guitarist first: the imposed one if all of it is owned and each plays the role
/// that it is named for, or else the saved one.
std::vector<PerformerPtr> OpeningBand(const std::vector<PerformerPtr>& owned, const PerformerIdByRole& imposed,
                                      const PerformerIdByRole& saved);

} // namespace backline
