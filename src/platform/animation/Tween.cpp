/*
 * Plays sequences of timed moves, each feeding an eased value to its setter. A Tween holds a
 * shared Playback, where the building calls lay steps on one time line; a Runner, shared by the
 * tweens, also holds it and advances it in each animation phase. Starting or stopping a playback
 * changes its run number, which is how a loop that has just called a setter notices that its steps
 * are gone. Loop and OnComplete belong after To or Restart, since both of these reset them.
 */
#include "platform/animation/Tween.h"

#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"

#include <vector>

namespace backline {
namespace {

// Eighteen steps of 1/60 s must finish a move of 0.3 s.
constexpr double TimeTolerance = 1e-6;

} // namespace

class Tween::Playback final : public Connection {
public:
    struct Step : Move {
        double Start = 0;
        bool Done = false;
    };

    static void Begin(const std::shared_ptr<Playback>& playback) {
        playback->Stop();
        playback->IsPlaying = true;
        // A playback stopped and started again within a frame is still listed, so the flag keeps
        // it from being advanced twice.
        if (!std::exchange(playback->_isListed, true))
            RunGlobal<Runner>().Listed.push_back(playback);
    }

    void Stop() {
        ++_run;
        IsPlaying = false;
        // Clearing keeps the vector's capacity, which the next sequence reuses.
        Steps.clear();
        Length = 0;
        PassesLeft = 1;
        Looping = LoopType::Restart;
        OnComplete = nullptr;
        _time = 0;
        _isBackwards = false;
    }

    void Advance(double seconds) {
        _time += seconds;
        // Length is read after Show, so a step that a setter appends still extends this pass. With
        // a Length of 1 and three passes, a time of 1.2 ends one pass, and the loop shows the next
        // at 0.2.
        while (Show(_time) && _time + TimeTolerance >= Length) {
            // An empty sequence ends here even when endless; subtracting a zero Length would keep
            // the loop going for good.
            if (PassesLeft == 1 || Length <= 0) {
                Finish();
                return;
            }
            if (PassesLeft != Forever)
                --PassesLeft;
            _time -= Length;
            _isBackwards = Looping == LoopType::Yoyo && !_isBackwards;
            for (Step& step : Steps)
                step.Done = false;
        }
    }

    std::vector<Step> Steps;
    double Length = 0;
    int PassesLeft = 1;
    LoopType Looping = LoopType::Restart;
    std::function<void()> OnComplete;
    bool IsPlaying = false;
    bool IsReleased = false;

private:
    struct Runner {
        void Run() {
            // What a callback starts takes its first step in the next frame.
            for (const auto& playback : Listed)
                playback->_runAtPhaseStart = playback->_run;
            // Callbacks may append to the list, so the count is fixed beforehand and entries are
            // reached by index; removal waits until the loop is over.
            for (std::size_t i = 0, count = Listed.size(); i < count; ++i) {
                Playback& playback = *Listed[i];
                if (playback.IsPlaying && playback._run == playback._runAtPhaseStart)
                    playback.Advance(Clock::DeltaTime());
            }
            std::erase_if(Listed, [](const auto& playback) { return !(playback->_isListed = playback->IsPlaying); });
        }

        std::vector<std::shared_ptr<Playback>> Listed;
        Subscription Frames = Scheduler::EveryFrame(FramePhase::Animation, [this] { Run(); });
    };

    /// False when a setter stopped or restarted the tween.
    bool Show(double time) {
        const auto run = _run;
        for (std::size_t n = 0, count = Steps.size(); n < count; ++n) {
            const std::size_t i = _isBackwards ? count - 1 - n : n;
            Step& step = Steps[i];
            // A backward pass mirrors the time line: with a Length of 1, a step from 0.2 to 0.5
            // runs from 0.5 to 0.8.
            const double elapsed = time - (_isBackwards ? Length - step.Start - step.Seconds : step.Start);
            if (step.Done || !step.Set || elapsed < -TimeTolerance)
                continue;
            // A step without duration is done as soon as it is reached, so the division below
            // never meets a zero.
            step.Done = elapsed + TimeTolerance >= step.Seconds;
            const float progress = step.Done ? 1.0f : static_cast<float>(elapsed / step.Seconds);
            const double share = Eased(step.Easing, _isBackwards ? 1 - progress : progress);
            const glm::dvec4 value = glm::mix(step.From, step.To, share);

            // The setter may clear the steps, so it runs from here.
            auto set = std::exchange(step.Set, nullptr);
            RunIsolated([&] { set(value); });
            if (run != _run)
                return false;
            // Indexed afresh because the setter may have added steps and moved the vector, leaving
            // the reference dangling.
            Steps[i].Set = std::move(set);
        }
        return true;
    }

    void Finish() {
        // Taken out first, because Stop clears it, and called last, because it may start the tween
        // again.
        const auto onComplete = std::move(OnComplete);
        Stop();
        if (IsReleased)
            End();
        if (onComplete)
            RunIsolated(onComplete);
    }

    void OnEnded() override { Stop(); }

    double _time = 0;
    unsigned _run = 0;
    unsigned _runAtPhaseStart = 0;
    bool _isBackwards = false;
    bool _isListed = false;
};

Tween& Tween::operator=(Tween&& other) noexcept {
    if (this != &other) {
        // The runner shares ownership, so merely dropping the pointer would let the old moves play
        // on.
        Kill();
        _playback = std::move(other._playback);
    }
    return *this;
}

Tween& Tween::Restart() {
    if (!_playback)
        _playback = std::make_shared<Playback>();
    Playback::Begin(_playback);
    return *this;
}

Tween& Tween::Wait(float seconds) {
    // Show passes over a step without a setter; the wait only pushes Length, and so the next
    // start, further out.
    return Add(false, {{}, {}, seconds, Ease::Linear, nullptr});
}

Tween& Tween::Loop(int passes, LoopType type) {
    Playing().PassesLeft = passes < 0 ? Forever : std::max(passes, 1);
    Playing().Looping = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    Playing().OnComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return _playback && _playback->IsPlaying;
}

void Tween::Kill() {
    if (_playback)
        _playback->Stop();
}

void Tween::Complete() {
    if (!IsPlaying())
        return;
    // Keeps the playback alive if a callback destroys this tween.
    const auto playback = _playback;
    playback->PassesLeft = std::max(playback->PassesLeft, 1);
    // Covers the passes left: at 0.5 of a Length of 2 with three to go, the time becomes 6.5, then
    // 4.5, then 2.5, and finishes.
    playback->Advance(playback->Length * playback->PassesLeft);
}

Subscription Tween::Release() {
    if (!IsPlaying())
        return {};
    _playback->IsReleased = true;
    // Leaves this tween empty, so its next start makes a new playback and does not disturb the
    // released one.
    return Subscription(std::move(_playback));
}

Tween& Tween::Add(bool withLast, Move move) {
    Playback& playback = Playing();
    move.Seconds = std::max(0.0f, move.Seconds);
    // After moves of 0.3 s and, together with it, 0.5 s, the next in sequence starts at 0.5, where
    // the longest ends.
    const double start = withLast && !playback.Steps.empty() ? playback.Steps.back().Start : playback.Length;
    playback.Length = std::max(playback.Length, start + move.Seconds);
    playback.Steps.push_back({std::move(move), start});
    return *this;
}

Tween::Playback& Tween::Playing() {
    if (!IsPlaying())
        Restart();
    return *_playback;
}

} // namespace backline
