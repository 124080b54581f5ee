/*
 * Drives the game for a script: starts it on first need, advances it frame by frame and posts
 * touches for the coming frame. Run, WaitUntil, Tap and Drag advance through Step, so their frames
 * are measured and checked for logged errors. Outside real time the clock is stepped and a frame
 * has a fixed length, and pending work is waited for first, so slow answers do not shift the
 * game's time. Finish belongs at the end, because a later step would start the game again.
 */
#include "playtest/Playtest.h"

#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Application.h"
#include "platform/sdk/backend/BackendClient.h"

#include <thread>

namespace backline {
namespace {

/// Real seconds that an answer from the server may take.
constexpr double LongestRequest = 60;
/// Keeps the calendar, which runs ahead of the real one, from going back between two runs on one data folder.
constexpr std::string_view CalendarFile = "playtest-calendar";

} // namespace

Playtest::Playtest(PlaytestOptions options) : _options(std::move(options)) {
    _options.Launch.Display.Offscreen = true;
    BackendConnection::Current().ExtraPatience = std::chrono::seconds(25);
    // The temporary folder's member is declared before the game, so it is destroyed after the game
    // that uses it.
    if (_options.Launch.DataDirectory.empty())
        _options.Launch.DataDirectory = _freshData.emplace().Path();
}

GameOptions& Playtest::Launch() {
    if (_game)
        FailStep("the game has already started");
    return _options.Launch;
}

void Playtest::StartClock() const {
    // With a server of its own, a run from a fresh folder always starts on the same day, and so repeats exactly.
    DateTime start = _options.Launch.BackendUrl.empty() ? DateTime::FromCalendar(2025, 3, 12, 12) : Clock::UtcNow();
    if (const auto last = DateTime::Parse(TryReadFile(_options.Launch.DataDirectory / CalendarFile).value_or("")))
        start = std::max(start, *last);
    Clock::UseStepped(start);
}

Game& Playtest::RunningGame() {
    if (!_game) {
        if (!_options.RealTime)
            StartClock();
        _game.emplace(_options.Launch);
        if (_options.RealTime)
            _game->WarmUp();
        // The game is already set here, so the RunningGame call inside Step returns it instead of
        // recursing.
        _pacer = {};
        Step();
    }
    return *_game;
}

void Playtest::Finish() {
    RunningGame();
    _game.reset();
    // Written after the game has closed, and before the log check can throw, so a failed run still
    // leaves its calendar behind.
    WriteFile(_options.Launch.DataDirectory / CalendarFile, Clock::UtcNow().ToIso(), Durability::Rebuildable);
    CheckLog();
}

void Playtest::Step() {
    Game& game = RunningGame();
    // A stall is used up by one frame. Outside real time it is that frame's length, so 0.5
    // replaces 1/60; in real time it is slept, and the pacer gives the length.
    const auto stall = std::exchange(_stall, std::nullopt);
    double seconds = stall.value_or(FrameSeconds);
    if (_options.RealTime) {
        std::this_thread::sleep_for(FromSeconds(stall.value_or(0)));
        seconds = _pacer.Wait(Application::TargetFrameRate());
    } else if (!PendingWork::WaitForNone(LongestRequest)) {
        FailStep("a request was not answered within {} s", LongestRequest);
    }
    _stats.BeginFrame();
    game.Frame(seconds, _options.RealTime);
    _stats.EndFrame();
    if (_options.RealTime)
        _stats.CountDrawCalls(game.DrawCalls());
    CheckLog();
}

void Playtest::Run(double seconds) {
    RunningGame();
    // Half a frame less keeps rounding from adding a frame: 0.1 s ends at 0.0917, which five
    // frames (0.0833) do not reach and six do.
    for (const double end = Clock::Time() + seconds - FrameSeconds / 2; Clock::Time() < end;)
        Step();
}

void Playtest::WaitUntil(const std::function<bool()>& holds, const std::function<std::string()>& problem) {
    RunningGame();
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (const double end = Clock::Time() + Patience; !holds(); Step()) {
        if (Clock::Time() >= end)
            FailStep("after {} s, {}", Patience, problem());
    }
}

void Playtest::CheckLog() {
    if (const auto error = _log.TakeError())
        FailStep("an error was logged: {}", *error);
}

std::int64_t Playtest::Touch(glm::vec2 pixel) {
    // Starting the game steps a frame, which has to pass before the touch is posted.
    RunningGame();
    Input::Post(TouchEvent{_nextTouch, TouchAction::Down, pixel});
    return _nextTouch++;
}

void Playtest::Move(std::int64_t touch, glm::vec2 pixel) {
    Input::Post(TouchEvent{touch, TouchAction::Move, pixel});
}

void Playtest::Lift(std::int64_t touch, glm::vec2 pixel) {
    Input::Post(TouchEvent{touch, TouchAction::Up, pixel});
}

void Playtest::Tap(glm::vec2 pixel) {
    Drag(pixel, pixel, 0);
}

void Playtest::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    const auto touch = Touch(from);
    Step();
    // 0.1 s gives 6 frames: down at `from`, five moves at 1/6 to 5/6 of the way, then up at `to`.
    // A tap's 0 s becomes 1, which leaves no moves.
    const int frames = std::max(static_cast<int>(std::lround(seconds / FrameSeconds)), 1);
    for (int frame = 1; frame < frames; ++frame) {
        Move(touch, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Lift(touch, to);
    Step();
}

void Playtest::Screenshot(const std::filesystem::path& name) {
    auto file = _options.Shots / name;
    if (!file.has_extension())
        file += ".png";
    RunningGame().Screenshot(file);
    _stats.CountDrawCalls(_game->DrawCalls());
}

} // namespace backline
