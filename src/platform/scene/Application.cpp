/*
 * Drives one frame of the program from input to clean-up, ends the run, and keeps the process-wide
 * settings and events. RunFrame alternates the scheduler's phases with the world's own updates, so
 * work queued for a phase sees what the earlier ones did. The setters for pause and focus store
 * the new state before they raise its event.
 */
#include "platform/scene/Application.h"

#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/World.h"

namespace backline::Application {
namespace {

struct Process {
    int FrameRate = 60;
    bool DeveloperMode = false;
    bool Paused = false;
    bool Focused = true;
    Event<> Quitting;
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
};

} // namespace

void RunFrame(double seconds, const std::function<void()>& draw) {
    World& world = World::Instance();
    Clock::BeginFrame(seconds);
    Scheduler::RunPhase(FramePhase::Input);
    Scheduler::RunPhase(FramePhase::Dispatch);
    // Objects made since the last frame are started before the first update reaches them.
    world.StartNew();
    world.Update();
    Scheduler::RunPhase(FramePhase::Update);
    Scheduler::RunPhase(FramePhase::Animation);
    world.LateUpdate();
    Scheduler::RunPhase(FramePhase::LateUpdate);
    // A screen opened during this frame binds and refreshes before it is first drawn, and so do its list items.
    do {
        // Starting or refreshing can create further objects, so both repeat until none is left
        // unstarted. Layout then sees the complete set.
        world.StartNew();
        Scheduler::RunPhase(FramePhase::Refresh);
    } while (world.AnyUnstarted());
    Scheduler::RunPhase(FramePhase::Layout);
    if (draw)
        draw();
    Scheduler::RunPhase(FramePhase::Idle);
    // Deletion comes last, so an object destroyed earlier in the frame still exists while the
    // other phases and the drawing run.
    world.DeleteDoomed();
}

void Shutdown() {
    RunIsolated([] { Quitting().Invoke(); });
    World& world = World::Instance();
    // Each round must remove a root, or the loop would not end; deleting at once also lets a root
    // go before the older ones it may use.
    while (!world.Roots.empty()) {
        // The oldest roots are the services, which the screens use until they are gone.
        world.Roots.back()->Destroy();
        world.DeleteDoomed();
    }
    Scheduler::Shutdown();
    SetLogFactory(nullptr);
    ServiceContainer::Instance().Clear();
}

int TargetFrameRate() {
    return RunGlobal<Process>().FrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero or less restores the default, taken from a fresh Process: 60.
    RunGlobal<Process>().FrameRate = framesPerSecond > 0 ? framesPerSecond : Process().FrameRate;
}

bool IsDeveloperMode() {
    return RunGlobal<Process>().DeveloperMode;
}

void SetDeveloperMode(bool enabled) {
    RunGlobal<Process>().DeveloperMode = enabled;
}

const Event<>& Quitting() {
    return RunGlobal<Process>().Quitting;
}

const Event<bool>& PauseChanged() {
    return RunGlobal<Process>().PauseChanged;
}

const Event<bool>& FocusChanged() {
    return RunGlobal<Process>().FocusChanged;
}

void SetPaused(bool paused) {
    // The exchange returns the old value, so a handler that sets the same state again raises
    // nothing further.
    if (std::exchange(RunGlobal<Process>().Paused, paused) != paused)
        RunIsolated([&] { PauseChanged().Invoke(paused); });
}

void SetFocused(bool focused) {
    if (std::exchange(RunGlobal<Process>().Focused, focused) != focused)
        RunIsolated([&] { FocusChanged().Invoke(focused); });
}

} // namespace backline::Application
