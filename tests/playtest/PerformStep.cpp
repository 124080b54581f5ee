/*
 * Plays a running concert from a script. The `perform` step runs the game frame by frame, and
 * before a frame its player posts the touches or key events which that frame will read. What is
 * down is kept in one slot per lane, so a lane holds one contact at a time, and lifting reads from
 * the slot how it was pressed. At the end the player lets go and the tally of hits is printed. A
 * separate probe measures how far the concert's time is from the song time that is heard.
 */
#include "concert/lanes/KeyFingers.h"
#include "concert/lanes/LanesRaycaster.h"
#include "concert/lanes/RhythmGameLane.h"
#include "concert/run/RhythmGameController.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "ui/audio/WwiseAudioProducer.h"

#include <iostream>

namespace backline {
namespace {

using Phase = RhythmGameController::Phase;

/// Null outside a concert. The scene is searched only when the last one has gone.
RhythmGameController* RunningConcert() {
    static Handle<RhythmGameController> concert;
    if (!concert && Scenes::ActiveName() == "RhythmGame")
        concert = Scenes::FindFirst<RhythmGameController>();
    return concert.Get();
}

bool IsPlaying() {
    return RunningConcert() && RunningConcert()->CurrentPhase() == Phase::Playing;
}

/// A player who watches the lanes, and touches each note in the frame that is nearest to its time.
class Player {
public:
    Player(Playtest& test, double lateSeconds, bool usesKeys)
        : _test(test), _lanes(*Scenes::FindFirst<LanesRaycaster>()), _lateSeconds(lateSeconds), _usesKeys(usesKeys),
          _hands(_lanes->Lanes.size()) {}

    /// Decides what the next frame sees.
    void Act() {
        // Events posted now are read one frame later, so notes are compared with that frame's
        // time. The half frame added below picks the nearest frame: for a note at 10.000 s, a next
        // frame at 9.990 waits (9.998 is too early) and one at 10.007 presses.
        const double nextFrame = RunningConcert()->Time() + Playtest::FrameSeconds;
        for (int index = 0; index < std::ssize(_hands); ++index) {
            const RhythmGameLane& lane = *_lanes->Lanes[index];
            const ExistingFretItem* note = lane.NextFret();
            // A tap comes up on the call after its press, since the lane then has no hold under
            // way; a held note stays down until the lane ends the gesture. Lifting and pressing a
            // lane take separate frames.
            if (_hands[index] && !lane.HasStartedHoldGesture())
                Lift(index);
            else if (!_hands[index] && note &&
                     nextFrame + Playtest::FrameSeconds / 2 >= note->TargetTime + _lateSeconds)
                Press(index, *note);
        }
    }

    void LetGo() {
        for (int index = 0; index < std::ssize(_hands); ++index) {
            if (_hands[index])
                Lift(index);
        }
    }

private:
    struct Contact {
        glm::vec2 Pixel{0};
        std::int64_t Touch = 0;
        std::optional<Key> HeldKey;
        std::optional<GestureDirection> Flick;
    };

    void Press(int index, const ExistingFretItem& note) {
        Contact& contact = _hands[index].emplace(Contact{.Pixel = _lanes->ScreenPositionOf(index)});
        // The cast gives null for a note that is no flick, and Flick then stays empty.
        if (const auto* flick = dynamic_cast<const FlickGestureFret*>(note.Fret.Get()))
            contact.Flick = flick->GestureDirection();
        if (_usesKeys)
            PressKey(index, contact);
        else
            contact.Touch = _test.Touch(contact.Pixel);
    }

    void PressKey(int index, Contact& contact) const {
        using enum GestureDirection;
        const auto& keys = _lanes->Owner().Require<KeyFingers>().Lanes.at(index);
        const bool isSideways = contact.Flick == East || contact.Flick == West;
        contact.HeldKey = keys.Touch;
        // This relies on the order of the enumerators: those strictly between East and West count
        // as downward, the others as upward.
        if (contact.Flick && !isSideways)
            contact.HeldKey = *contact.Flick > East && *contact.Flick < West ? keys.FlickDown : keys.FlickUp;
        Input::Post(KeyEvent{*contact.HeldKey, KeyAction::Press});
        // A sideways flick holds the lane's touch key and taps a swipe key after it. The swipe key
        // is released here because Lift releases just HeldKey.
        if (isSideways) {
            const Key swipe = contact.Flick == East ? Key::H : Key::G;
            Input::Post(KeyEvent{swipe, KeyAction::Press});
            Input::Post(KeyEvent{swipe, KeyAction::Release});
        }
    }

    void Lift(int index) {
        // Both callers check that the slot is full before this dereference.
        Contact contact = *std::exchange(_hands[index], std::nullopt);
        if (contact.HeldKey)
            return Input::Post(KeyEvent{*contact.HeldKey, KeyAction::Release});
        // The finger goes a tenth beyond the swipe threshold before it lifts. Angles run clockwise
        // from up: 90 degrees gives (1, 0), to the right.
        if (contact.Flick) {
            const float angle = glm::radians(DegreesOf(*contact.Flick));
            const float length = 1.1f * Fingers::SwipeThreshold() / Fingers::ScalingFactor();
            contact.Pixel += glm::vec2(std::sin(angle), std::cos(angle)) * length;
            _test.Move(contact.Touch, contact.Pixel);
        }
        _test.Lift(contact.Touch, contact.Pixel);
    }

    Playtest& _test;
    Handle<LanesRaycaster> _lanes;
    double _lateSeconds;
    bool _usesKeys;
    /// What is on each lane.
    std::vector<std::optional<Contact>> _hands;
};

/// Also into the log, where `wait-log` can check it.
void PrintGrades(const ScoreTally& tally) {
    std::vector<std::string> counts;
    for (const auto& grade : EnumEntries<RhythmGameHitType>) {
        const auto found = tally.HitCountByType().find(grade.Value);
        counts.push_back(fmt::format("{}={}", grade.Name, found == tally.HitCountByType().end() ? 0 : found->second));
    }
    const auto line = fmt::format("{}", fmt::join(counts, " "));
    std::cout << line << std::endl;
    Console::Write(LogLevel::Info, "Performed: " + line);
}

const StepType perform("perform", [](Playtest& test, Arguments& arguments) {
    // The options are read in this order, and words in another order are left over, which fails
    // the line. `late 50` becomes 0.05 s.
    const bool usesKeys = arguments.Take("keys");
    const double lateSeconds = arguments.Take("late") ? arguments.Number() / 1000 : 0;
    const double seconds = arguments.Take("for") ? arguments.Number() : std::numeric_limits<double>::infinity();
    // Player's constructor dereferences the raycaster that it finds, so a concert has to be
    // playing first.
    test.WaitUntil(IsPlaying, [] { return "no concert is playing"; });

    Player player(test, lateSeconds, usesKeys);
    for (const double end = Clock::Time() + seconds; IsPlaying() && Clock::Time() < end; test.Step())
        player.Act();
    player.LetGo();
    if (RunningConcert())
        PrintGrades(RunningConcert()->Tally());
});

const ClockErrorProbe clockError([]() -> std::optional<double> {
    const auto* audio = dynamic_cast<WwiseAudioProducer*>(ServiceContainer::Instance().TryResolve<IAudioProducer>());
    const auto heard = audio && IsPlaying() ? audio->HeardSongTime() : std::nullopt;
    if (!heard)
        return std::nullopt;
    // IsPlaying held above, so there is a concert here. The result is in milliseconds: 12.50 s
    // against 12.48 s gives 20.
    return std::abs(RunningConcert()->Time() - *heard) * 1000;
});

} // namespace
} // namespace backline
