#pragma once

#include "platform/scene/Component.h"

namespace backline {

/// Says what the signals of the timeline or animator on its object do, so that code can reroute them.
class SignalReceiver : public Component {
    BACKLINE_TYPE(Component);

public:
    struct Reaction {
        std::string Signal;
        /// Shared, so that one receiver can take over another's.
        std::shared_ptr<Event<>> Do = std::make_shared<Event<>>();

        void MapFields(FieldMap& fields) { fields("Signal", Signal)("Do", *Do); }
    };

    std::vector<Reaction> Reactions;

    const Reaction* Find(std::string_view signal) const;
    void Receive(std::string_view signal) const;
};

} // namespace backline
