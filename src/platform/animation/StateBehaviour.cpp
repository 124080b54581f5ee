/*
 * Supplies behaviours that act on their animator as a state is entered or left, by setting a
 * numbered trigger or destroying its object.
 */
#include "platform/animation/StateBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/base/Random.h"

namespace backline {

BACKLINE_MEMBERS(StateBehaviour);
BACKLINE_MEMBERS(DestroyOnExit);
BACKLINE_MEMBERS(RandomTransition, BaseName, Count);

void DestroyOnExit::OnStateExit(Animator& animator, const StateInfo&, int) {
    animator.Owner().Destroy();
}

void RandomTransition::OnStateEnter(Animator& animator, const StateInfo&, int) {
    animator.SetTrigger(BaseName + std::to_string(Random::Shared().Range(1, Count + 1)));
}

// Asks for each name that entry may set: Idle1 to Idle3 for "Idle" and 3.
void RandomTransition::Check(Animator& animator, ContentCheck& check) {
    for (int number = 1; number <= Count; ++number)
        animator.CheckTrigger(check, BaseName + std::to_string(number));
}

} // namespace backline
