#pragma once

#include "model/commands/CmdBase.h"
#include "model/data/Enums.h"
#include "model/data/NarrativeData.h"

#include <optional>

namespace backline {

class UserReadGuard;

/// Puts a trigger's story segment on the form queue, unless it has been seen. A tutorial's is queued even then.
class RequestQueueNarrativeCmd : public CmdBase {
public:
    explicit RequestQueueNarrativeCmd(std::string triggerId, std::optional<TutorialName> tutorial = {},
                                      int tutorialStep = 0);
    /// Looks up with the caller's guard whether the segment has been seen.
    RequestQueueNarrativeCmd(const UserReadGuard& user, std::string triggerId,
                             std::optional<TutorialName> tutorial = {}, int tutorialStep = 0);

    void Execute() override;

private:
    std::string _triggerId;
    std::optional<TutorialName> _tutorial;
    int _tutorialStep;
    bool _isSeen = false;
};

/// Opens a segment's dialogue at once. Reports nothing.
class ShowNarrativeSegmentCmd : public CmdBase {
public:
    ShowNarrativeSegmentCmd(NarrativeDialogSegment segment, std::optional<TutorialName> tutorial, int tutorialStep)
        : _segment(std::move(segment)), _tutorial(tutorial), _tutorialStep(tutorialStep) {}

    void Execute() override;

private:
    NarrativeDialogSegment _segment;
    std::optional<TutorialName> _tutorial;
    int _tutorialStep;
};

} // namespace backline
