#include "ui/tutorial/Spotlight.h"

#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/scene/Prefab.h"
#include "ui/tutorial/TutorialBindings.h"

namespace backline {
namespace {

/// How long the screen stays shut for a target that is not there yet, in seconds.
constexpr float Patience = 4;

/// Breadth first, so that a list's item "1" is found before the "1" of a list inside item "0".
Object* FindShallowest(const Object& root, std::string_view name) {
    std::vector<const Object*> parents{&root};
    for (std::size_t i = 0; i < parents.size(); ++i) {
        for (const auto& child : parents[i]->Children()) {
            if (!child->IsActiveSelf())
                continue;
            if (child->Name == name)
                return child.get();
            parents.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

BACKLINE_MEMBERS(Spotlight, Screen, Target, PressesTarget, Delay, Step, CompletesStep, Press, _look, _window, _touches,
                 _shield);

void Spotlight::Press() {
    const Object* target = FindTarget();
    const Handle<Button> button = target && PressesTarget ? target->Get<Button>() : nullptr;
    Owner().SetActive(false);
    _shield->Instantiate();
    if (CompletesStep)
        Step->MarkAsCompleted();
    if (button)
        button->Click();
}

void Spotlight::LateUpdate() {
    const Object* target = FindTarget();
    // The touch that tests the target has to pass through the spotlight itself.
    _touches->BlocksRaycasts = false;
    const Reach reach = ReachOf(target);
    if (reach != Reach::Covered)
        _waited += Clock::DeltaTime();

    const bool shows = reach == Reach::InReach && _waited >= Delay;
    _touches->BlocksRaycasts = shows || (reach != Reach::Covered && _waited < Delay + Patience);
    _look->SetActive(shows);
    if (shows)
        Frame(*target);
}

Object* Spotlight::FindTarget() const {
    Object* found = Screen.Get();
    for (const auto name : Split(Target, "/"))
        found = found ? FindShallowest(*found, name) : nullptr;
    return found;
}

Spotlight::Reach Spotlight::ReachOf(const Object* target) const {
    const LayoutRect& probed = (target ? *target : Owner()).Require<LayoutRect>();
    const Object* hit = HitTest(probed.ScreenRect().Center());
    if (hit && !hit->IsWithin(*Screen))
        return Reach::Covered;
    if (!target)
        return Reach::Missing;
    const auto* button = target->Get<Button>();
    const bool takesPress = button && button->Responds() && hit && hit->IsWithin(*target);
    return takesPress || !PressesTarget ? Reach::InReach : Reach::Missing;
}

void Spotlight::Frame(const Object& target) const {
    const Rect pixels = target.Require<LayoutRect>().ScreenRect();
    const auto& area = _look->Require<LayoutRect>();
    const glm::vec2 low = area.ScreenToLocal(pixels.Min).value_or(glm::vec2(0));
    const glm::vec2 high = area.ScreenToLocal(pixels.Max).value_or(low);
    _window->SetAnchoredPosition((low + high) / 2.0f);
    _window->SetFixedSize(high - low);

    const auto* button = target.Get<Button>();
    if (auto* window = _window->Get<Button>())
        window->Escape = button && button->Escape;
}

} // namespace backline
