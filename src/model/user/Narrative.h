#pragma once

#include <set>

namespace backline {

/// Which story segments the player has seen. The set lives in the local settings; the area keeps no copy.
class NarrativeReadWrapper {
public:
    bool IsNarrativeSegmentCompleted(int segmentId) const;
};

class NarrativeWrapper : public NarrativeReadWrapper {
public:
    /// Adds them to those that the device knows of.
    void SaveCompletedNarrativeSegments(const std::set<int>& segmentIds);
    void MarkNarrativeSegmentAsComplete(int segmentId);
    void UnmarkNarrativeSegmentAsComplete(int segmentId);
    void ResetNarrativeProgress();
};

} // namespace backline
