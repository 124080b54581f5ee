#pragma once

#include "platform/scene/Component.h"

namespace backline {

enum class LifeMoment { Create, Start, Enable, Disable };
BACKLINE_ENUM(LifeMoment, Create, Start, Enable, Disable)

/// A component that acts at one moment of its life, which the template chooses.
class LifeMomentTrigger : public Component {
protected:
    explicit LifeMomentTrigger(LifeMoment byDefault) : _trigger(byDefault) {}

    virtual void Act() = 0;

    LifeMoment _trigger;

private:
    void OnCreate() override { Reach(LifeMoment::Create); }
    void Start() override { Reach(LifeMoment::Start); }
    void OnEnable() override { Reach(LifeMoment::Enable); }
    void OnDisable() override { Reach(LifeMoment::Disable); }

    void Reach(LifeMoment moment) {
        if (moment == _trigger)
            Act();
    }
};

} // namespace backline
