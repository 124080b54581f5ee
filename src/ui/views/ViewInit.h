#pragma once

#include "core/helpers/MainThread.h"
#include "ui/viewmodels/UserThread.h"

namespace backline::ViewInit {

/// Brings the framework up, before the first view. Throws unless it is called on the main thread.
inline void Initialize() {
    UserThread::Initialize();
    MainThread::Init();
}

} // namespace backline::ViewInit
