#pragma once

#include "platform/base/Markup.h"

namespace backline {

/// Works out inclusions, parameters, conditions and repeats (docs/templates.md), leaving plain elements.
/// Throws Content.
Markup ExpandTemplate(const Markup& root);

} // namespace backline
