/*
 * Plays the game at random to find states that no script thinks of. A Monkey collects the controls
 * that can be touched, picks one by weight, acts on it, lets the game run a moment and then checks
 * that no form or popup is open over a playing concert. It remembers how often it has tapped each
 * kind of control and which screens it has seen. The monkey step makes a given number of such
 * moves; find-hub mixes them with Escape until the hub can be used again.
 */
#include "concert/run/EndRequests.h"
#include "concert/run/RhythmGameController.h"
#include "model/contracts/Navigation.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/controls/Button.h"
#include "platform/input/Input.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "playtest/VisibleTree.h"
#include "ui/views/ViewBase.h"

#include <set>

namespace backline {
namespace {

/// A control that a finger can reach.
struct Target {
    /// The same for all the items of a list, so that a long list weighs no more than one button.
    std::string Kind;
    glm::vec2 Pixel;
    float Appeal = 1;
};

/// Without a leaning away from the ways out and towards the stage, the screens that lie deep would never be reached.
float AppealOf(const Selectable& control) {
    static const std::set<std::string> towardsStage{"OpenWorldMap", "OpenConcertOverlay", "GoToPerformerEdit",
                                                    "OnPlayClicked", "StartPerformance"};
    // Checked before the names, so a button marked Escape weighs 0.3 even if its name is in the
    // set above.
    if (const auto* button = dynamic_cast<const Button*>(&control); button && button->Escape)
        return 0.3f;
    return towardsStage.contains(control.Owner().Name) ? 5 : 1;
}

std::vector<Target> FindTargets() {
    std::vector<Target> targets;
    for (const Selectable* control : Scenes::FindAll<Selectable>()) {
        // Disabled controls are not asked for a point, and enabled ones without a point to touch
        // are dropped as well.
        const auto pixel = control->IsActiveAndEnabled() ? TouchPoint(control->Owner()) : std::nullopt;
        if (!pixel)
            continue;
        std::string kind = control->Owner().Path();
        // Without digits, paths such as "List/Item 7" and "List/Item 12" become the same kind.
        std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
        targets.push_back({std::move(kind), *pixel, AppealOf(*control)});
    }
    return targets;
}

bool IsConcertPlaying() {
    const auto* concert = Scenes::FindFirst<RhythmGameController>();
    using enum RhythmGameController::Phase;
    return concert && (concert->CurrentPhase() == Playing || concert->CurrentPhase() == CountingDown);
}

bool IsHubFree() {
    // Being visible is not enough: the button also needs a point where it can be touched.
    return std::ranges::any_of(FindVisible("Hub/OpenWorldMap"), [](Object* it) { return TouchPoint(*it).has_value(); });
}

/// An impatient player who reads nothing, and is drawn to what they have pressed least.
class Monkey {
public:
    // Sign and fraction of the seed are dropped, so -7.5 counts as 7. The test is held by
    // reference and has to outlive the monkey.
    Monkey(Playtest& test, double seed) : _test(test), _random(static_cast<std::uint64_t>(std::abs(seed))) {
        _test.RunningGame();
    }

    void Move() {
        // Each chance is drawn only if those before it failed. Outside the concert scene, Escape,
        // a tap anywhere and a drag get about 6% each, which leaves roughly 83% for tapping a
        // control.
        if (Scenes::ActiveName() == "RhythmGame" && Chance(IsConcertPlaying() ? 0.85f : 0.3f))
            Perform();
        else if (Chance(0.06f))
            PressEscape();
        else if (Chance(0.06f))
            _test.Tap(Anywhere());
        else if (Chance(0.06f))
            Drag();
        else
            TapControl();
        // The short pauses end inside transitions.
        _test.Run(_random.Range(0.0f, Chance(0.3f) ? 0.1f : 0.6f));
        // Noted after the pause, so that a screen opened by this move is counted.
        NoteScreens();
        if (IsConcertPlaying() && !(Resolve<IForms>().AllFormsClosed() && Resolve<IPopups>().AllPopupsClosed()))
            FailStep("a concert is playing behind a form or a popup");
    }

    void PressEscape() {
        for (const auto action : {KeyAction::Press, KeyAction::Release}) {
            Input::Post(KeyEvent{Key::Escape, action});
            _test.Step();
        }
    }

    const std::set<std::string>& ScreensSeen() const { return _screensSeen; }

private:
    bool Chance(float probability) { return _random.Value() < probability; }
    glm::vec2 Anywhere() { return glm::vec2{_random.Value(), _random.Value()} * glm::vec2(Screen::Size()); }

    void Drag() {
        const glm::vec2 from = Anywhere();
        const glm::vec2 to = Anywhere();
        _test.Drag(from, to, _random.Range(0.05f, 0.4f));
    }

    // Draws one target by weight in a single pass. Without targets it falls back to a point
    // anywhere, so a move is made even on a screen with no controls.
    glm::vec2 Choose(const std::vector<Target>& targets) {
        std::map<std::string, int> alike;
        for (const Target& target : targets)
            ++alike[target.Kind];
        const Target* chosen = nullptr;
        float total = 0;
        for (const Target& target : targets) {
            // A single control of appeal 1 weighs 1/3 when untapped and 1/12 after nine taps or
            // more, so nothing drops out entirely. Ten untapped items of one list weigh 1/30 each
            // and 1/3 together.
            const float weight =
                target.Appeal / static_cast<float>(alike[target.Kind] * (3 + std::min(_taps[target.Kind], 9)));
            total += weight;
            // Replacing the choice with probability weight / total leaves each target with its
            // fair share in the end. After a weight of 1/3, one of 1 takes over with a chance of
            // 3/4.
            if (!chosen || Chance(weight / total))
                chosen = &target;
        }
        if (!chosen)
            return Anywhere();
        // Counted by kind, so tapping one item of a list makes the whole list less attractive.
        ++_taps[chosen->Kind];
        return chosen->Pixel;
    }

    void TapControl() {
        const auto targets = FindTargets();
        const glm::vec2 pixel = Choose(targets);
        // Both points come from the same list, found before either finger is down, and may be the
        // same control.
        if (Chance(0.05f))
            return TapBoth(pixel, Choose(targets));
        _test.Tap(pixel);
        if (Chance(0.15f))
            _test.Tap(pixel);
    }

    void TapBoth(glm::vec2 first, glm::vec2 second) {
        // Both fingers are down during the same frame and lift together before the next, which
        // tests two controls answering at once.
        const auto finger = _test.Touch(first);
        const auto otherFinger = _test.Touch(second);
        _test.Step();
        _test.Lift(finger, first);
        _test.Lift(otherFinger, second);
        _test.Step();
    }

    /// No monkey plays well enough to see a result, so it cheats; or it stands still until the crowd gives up.
    void Perform() {
        if (IsConcertPlaying() && Chance(0.2f))
            return MessageBroker::Publish(EndWithScoreRequest{_random.Range(0, 10'000)});
        const bool standsStill = Chance(0.15f);
        // Stands still for at most 30 runs of one second, and stops early once the concert is no
        // longer playing.
        for (int second = 0; standsStill && second < 30 && IsConcertPlaying(); ++second)
            _test.Run(1);
        // Each key is pressed or released by chance, regardless of its state, so keys can stay
        // held over several moves. The run at the end of Move() lets the game handle them.
        for (const Key key : {Key::D, Key::K, Key::E, Key::M})
            Input::Post(KeyEvent{key, Chance(0.5f) ? KeyAction::Press : KeyAction::Release});
    }

    void NoteScreens() {
        _screensSeen.insert(Scenes::ActiveName());
        for (const ViewBase* view : Scenes::FindAll<ViewBase>()) {
            // Views with other endings are parts of a screen and are not listed. The set drops
            // repeats.
            if (const std::string& name = view->Owner().Name; name.ends_with("Form") || name.ends_with("Popup"))
                _screensSeen.insert(name);
        }
    }

    Playtest& _test;
    Random _random;
    std::map<std::string, int> _taps;
    std::set<std::string> _screensSeen;
};

const StepType monkey("monkey", [](Playtest& test, Arguments& arguments) {
    const double count = arguments.Number();
    Monkey player(test, arguments.Number());
    // The count is compared as a double, so 2.5 makes three moves.
    for (int i = 0; i < count; ++i)
        player.Move();
    Console::Write(LogLevel::Info, fmt::format("The monkey saw: {}", fmt::join(player.ScreensSeen(), " ")));
});

const StepType findHub("find-hub", [](Playtest& test, Arguments&) {
    constexpr int MostMoves = 1000;
    // The fixed seed gives each search the same sequence of random draws.
    Monkey player(test, 0);
    // Checked before each move, so nothing is pressed if the hub is already free. The step fails
    // once 1000 moves have been made in vain.
    for (int moves = 0; !IsHubFree(); ++moves) {
        if (moves == MostMoves)
            FailStep("{} moves did not lead back to the hub", MostMoves);
        // Escape alone would pause and resume a concert for ever.
        if (moves % 2 == 0 && Scenes::ActiveName() != "RhythmGame") {
            // Every other move is Escape, which closes what it can; the random moves between get
            // past screens where it does not help.
            player.PressEscape();
            test.Run(0.5);
        } else {
            player.Move();
        }
    }
});

} // namespace
} // namespace backline
