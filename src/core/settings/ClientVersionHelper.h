#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace backline {

struct VersionTuple {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;

    auto operator<=>(const VersionTuple&) const = default;
};

namespace ClientVersionHelper {

/// "1.4" for the version 1.4.2. Static data, catalogue and manifest are keyed by it.
std::string GetFeatureVersion();
/// A part that is missing or is no number counts as 0.
VersionTuple GetVersionTupleFromString(std::string_view version);
VersionTuple GetCurrentVersionAsTuple();

} // namespace ClientVersionHelper
} // namespace backline
