#pragma once

#include "platform/base/Members.h"

namespace backline {

class Animator;
class ContentCheck;

struct StateInfo {
    std::string_view Name;
    /// 0 on entry, 1 at the end of the first pass, and on from there.
    float NormalizedTime = 0;
};

/// Code that rides on an animator's state: an element inside <State>. Every animator has instances of its own.
class StateBehaviour : public Reflected {
    BACKLINE_TYPE(Reflected);

public:
    using MadeFromMarkup = void;

    virtual void OnStateEnter(Animator&, const StateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const StateInfo&, int /*layer*/) {}
    /// When a transition leaves the state; not when the animator is disabled.
    virtual void OnStateExit(Animator&, const StateInfo&, int /*layer*/) {}
    virtual void Check(Animator&, ContentCheck&) {}
};

/// Destroys the animator's object when its state is left.
class DestroyOnExit : public StateBehaviour {
    BACKLINE_TYPE(StateBehaviour);

public:
    void OnStateExit(Animator& animator, const StateInfo&, int) override;
};

/// On entry, sets one of the triggers `BaseName`1 to `BaseName``Count`.
class RandomTransition : public StateBehaviour {
    BACKLINE_TYPE(StateBehaviour);

public:
    std::string BaseName;
    int Count = 1;

    void OnStateEnter(Animator& animator, const StateInfo&, int) override;
    void Check(Animator& animator, ContentCheck& check) override;
};

} // namespace backline
