#pragma once

#include "model/client/PlayerDataCmd.h"

namespace backline {

/// Uploads the device's set of seen story segments.
class SetNarrativeDataOnPlayFab : public PlayerDataCmd {
public:
    void Execute() override;
};

// These change the set and upload it. They report nothing.

class MarkNarrativeSegmentAsCompletedCmd : public CmdBase {
public:
    MarkNarrativeSegmentAsCompletedCmd(int segmentId, int dialogMessageCount)
        : _segmentId(segmentId), _dialogMessageCount(dialogMessageCount) {}

    void Execute() override;

private:
    int _segmentId;
    int _dialogMessageCount;
};

class UnmarkNarrativeSegmentAsCompletedCmd : public CmdBase {
public:
    explicit UnmarkNarrativeSegmentAsCompletedCmd(int segmentId) : _segmentId(segmentId) {}

    void Execute() override;

private:
    int _segmentId;
};

class ResetNarrativeSegmentsCmd : public CmdBase {
public:
    void Execute() override;
};

} // namespace backline
