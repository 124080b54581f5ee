#pragma once

#include "model/contracts/Screens.h"

#include <any>
#include <optional>

namespace backline {

struct SceneDestination {
    GameScene Scene{};
    std::any State;
};

struct LoadingState {
    backline::LoginMethod LoginMethod = backline::LoginMethod::DeviceId;
    /// Where `--scene` asks to go after the start-up, in place of the hub or the flashback.
    std::optional<SceneDestination> Destination;
};

struct HubState {
    std::optional<FormType> TargetFormToOpen;
};

} // namespace backline
