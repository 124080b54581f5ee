#pragma once

#include "concert/score/ScoreHelper.h"
#include "platform/scene/Asset.h"

namespace backline {

/// The tuning as a file of its own, which the concert and the editor's estimates share.
class ScoreTuningAsset : public Asset, public ScoreHelper::Tuning {
    BACKLINE_TYPE(Asset);

public:
    void Check(ContentCheck&) override { BonusByHitResult(); }
};

} // namespace backline
