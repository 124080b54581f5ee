#pragma once

#include "model/contracts/Screens.h"

#include <optional>

namespace backline {

struct LoadingState {
    backline::LoginMethod LoginMethod = backline::LoginMethod::DeviceId;
};

struct HubState {
    std::optional<FormType> TargetFormToOpen;
};

} // namespace backline
