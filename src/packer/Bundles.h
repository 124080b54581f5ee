#pragma once

namespace backline {

class Pack;

/// Turns each staged folder into a versioned bundle, and lists them in the manifest with its hash file.
void PackBundles(Pack& pack);

} // namespace backline
