#pragma once

#include "core/services/IInAppReview.h"
#include "platform/scene/Component.h"

#include <optional>

namespace backline {

/// The store's review flow as a part of a scene, whose failures go to a wired event instead of the log.
class InAppReviewObject : public Component {
    BACKLINE_TYPE(Component);

public:
    ReviewError ReviewErrorEvent;

    /// Lets it outlast its scene, as the flow may.
    void Init();
    void TriggerReview();

private:
    /// False when there is no error.
    bool Report(const std::optional<std::string>& errorCode) const;
};

} // namespace backline
