#pragma once

#include "core/services/IInAppReview.h"

namespace backline {

/// The store's review flow. Its failures are only logged.
class InAppReviewAndroid final : public IInAppReview {
public:
    void Init() override {}
    void TriggerReview() override;
};

class InAppReviewStub final : public IInAppReview {
public:
    void Init() override {}
    void TriggerReview() override {}
};

/// The review flow of the platform that the game runs on.
class InAppReview final : public IInAppReview {
public:
    void Init() override { _implementation.Init(); }
    void TriggerReview() override { _implementation.TriggerReview(); }

private:
    InAppReviewAndroid _implementation;
};

} // namespace backline
