#pragma once

#include "app/FramePacer.h"
#include "app/Game.h"
#include "platform/base/Files.h"
#include "playtest/FrameStats.h"
#include "playtest/LogWatch.h"
#include "playtest/Step.h"

namespace backline {

struct PlaytestOptions {
    GameOptions Launch;
    std::filesystem::path Shots = ".";
    bool RealTime = false;
};

/// The game under a script. It starts when a step first needs it. Positions are screen pixels, y upwards.
class Playtest {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// How much game time a step may wait.
    static constexpr double Patience = 60;

    explicit Playtest(PlaytestOptions options);

    /// What the game starts with, for the steps that come first. Fails once the game is running.
    GameOptions& Launch();
    Game& RunningGame();
    /// Closes the game; errors on its way out count too.
    void Finish();

    /// One frame. Fails on an error in the log.
    void Step();
    void Run(double seconds);
    /// Steps until `holds`. When `Patience` runs out it fails, saying `problem`.
    void WaitUntil(const std::function<bool()>& holds, const std::function<std::string()>& problem);
    void Stall(double seconds) { _stall = seconds; }
    void CheckLog();

    /// Puts a finger down and gives its number. Like the next two, it takes effect in the next frame.
    std::int64_t Touch(glm::vec2 pixel);
    void Move(std::int64_t touch, glm::vec2 pixel);
    void Lift(std::int64_t touch, glm::vec2 pixel);
    /// These step the frames that they take.
    void Tap(glm::vec2 pixel);
    void Drag(glm::vec2 from, glm::vec2 to, double seconds);

    void Screenshot(const std::filesystem::path& name);
    LogWatch& Log() { return _log; }
    FrameStats& Stats() { return _stats; }

private:
    void StartClock() const;

    PlaytestOptions _options;
    LogWatch _log;
    FrameStats _stats;
    FramePacer _pacer;
    std::optional<TemporaryDirectory> _freshData;
    std::optional<Game> _game;
    std::optional<double> _stall;
    std::int64_t _nextTouch = 0;
};

} // namespace backline
