#pragma once

#include "model/client/PlayerDataCmd.h"
#include "model/data/Enums.h"

namespace backline {

/// Stores the completed tutorials on the device, then uploads them.
class UpdateFtueDataCmd : public PlayerDataCmd {
public:
    explicit UpdateFtueDataCmd(std::vector<TutorialName> completedTutorials)
        : _completed(std::move(completedTutorials)) {}

    void Execute() override;

private:
    std::vector<TutorialName> _completed;
};

/// Sets every tutorial that is not completed back to its first step.
class UndoUnfinishedTutorialsCmd : public CmdBase {
public:
    void Execute() override;
};

// Nobody waits for the commands below, and they report nothing.

/// Merges the backend's completed tutorials with the device's, and brings both up to date.
class InitFtueProgressCmd : public CmdBase {
public:
    explicit InitFtueProgressCmd(std::vector<TutorialName> serverCompleted)
        : _serverCompleted(std::move(serverCompleted)) {}

    void Execute() override;

private:
    std::vector<TutorialName> _serverCompleted;
};

class MarkTutorialAsCompleteCmd : public CmdBase {
public:
    explicit MarkTutorialAsCompleteCmd(TutorialName tutorial) : _tutorial(tutorial) {}

    void Execute() override;

private:
    TutorialName _tutorial;
};

class UnmarkTutorialAsCompleteCmd : public CmdBase {
public:
    explicit UnmarkTutorialAsCompleteCmd(TutorialName tutorial) : _tutorial(tutorial) {}

    void Execute() override;

private:
    TutorialName _tutorial;
};

/// Makes the step after this one the current, even when that is a step back.
class MarkTutorialStepAsCompletedCmd : public CmdBase {
public:
    MarkTutorialStepAsCompletedCmd(TutorialName tutorial, int step) : _tutorial(tutorial), _step(step) {}

    void Execute() override;

private:
    TutorialName _tutorial;
    int _step;
};

} // namespace backline
