#pragma once

#include "platform/base/DateTime.h"

namespace backline {

/// How far a download has come.
class Progress {
public:
    enum class UNIT { BYTE, KB, MB, GB };

    explicit Progress(std::int64_t totalSize = 0, std::int64_t completedSize = 0);

    std::int64_t CompletedSize() const { return _latest.Size; }
    void SetCompletedSize(std::int64_t size);
    /// The completed fraction; 0 while the total is unknown.
    float Value() const;
    float GetTotalSize(UNIT unit = UNIT::BYTE) const;
    float GetCompletedSize(UNIT unit = UNIT::BYTE) const;
    /// Per second, over the last one to two seconds.
    float GetSpeed(UNIT unit = UNIT::BYTE) const;

    std::int64_t TotalSize = 0;
    int TotalCount = 0;
    int CompletedCount = 0;

private:
    struct Sample {
        DateTime Time;
        std::int64_t Size = 0;
    };

    Sample _latest;
    Sample _checkpoint;
    Sample _earlierCheckpoint;
};

} // namespace backline
