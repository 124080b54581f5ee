#pragma once

#include "platform/net/Http.h"

namespace backline::Https {

/// Brings up the network stack, which accepts a server only with a trusted chain that matches its host name.
inline void Init() {
    Http::Start();
}

} // namespace backline::Https
