#pragma once

#include "model/commands/CmdBase.h"
#include "model/data/Enums.h"
#include "model/data/NarrativeData.h"

#include <optional>

namespace backline {

/// Puts a trigger's story segment on the form queue, unless it has been seen. A tutorial's is queued even then.
class RequestQueueNarrativeCmd : public CmdBase {
public:
    explicit RequestQueueNarrativeCmd(std::string triggerId, std::optional<TutorialName> tutorial = {},
                                      int tutorialStep = 0)
        : _triggerId(std::move(triggerId)), _tutorial(tutorial), _tutorialStep(tutorialStep) {}

    void Execute() override;

private:
    std::string _triggerId;
    std::optional<TutorialName> _tutorial;
    int _tutorialStep;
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
