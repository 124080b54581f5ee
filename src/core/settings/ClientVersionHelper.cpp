/*
 * Turns the build's version text into the "major.minor" text and into a tuple that compares part
 * by part. The text form throws when there is no dot, while the tuple form fills gaps with 0.
 */
#include "core/settings/ClientVersionHelper.h"

#include "core/settings/BuildSettings.h"
#include "platform/base/Exception.h"
#include "platform/base/Strings.h"

namespace backline {
namespace {

// Cuts the first part off the front of the caller's view: "1.4.2" gives 1 and leaves "4.2". After
// the last part the view is empty, so further calls give 0.
int TakePart(std::string_view& version) {
    const auto dot = version.find('.');
    auto part = Trim(version.substr(0, dot));
    version = dot == std::string_view::npos ? "" : version.substr(dot + 1);
    if (part.starts_with('+'))
        part.remove_prefix(1);
    return ParseNumber<int>(part).value_or(0);
}

} // namespace

std::string ClientVersionHelper::GetFeatureVersion() {
    const auto& version = ClientSettings::GetOrCreateBuildSettings().Version;
    const auto firstDot = version.find('.');
    if (firstDot == std::string::npos)
        Throw(ExceptionType::OutOfRange, "The version '{}' has no minor part", version);
    return version.substr(0, version.find('.', firstDot + 1));
}

VersionTuple ClientVersionHelper::GetVersionTupleFromString(std::string_view version) {
    // Braced initialisers run left to right, so each call takes the next part; a fourth part is
    // ignored.
    return {.Major = TakePart(version), .Minor = TakePart(version), .Patch = TakePart(version)};
}

VersionTuple ClientVersionHelper::GetCurrentVersionAsTuple() {
    return GetVersionTupleFromString(ClientSettings::GetOrCreateBuildSettings().Version);
}

} // namespace backline
