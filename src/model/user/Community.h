/*
 * Holds three forum flags as plain public fields, so observers hear of a change only when the
 * writer calls NotifyAboutChanges.
 */
#pragma once

#include "model/user/ObservableProperties.h"

namespace backline {

/// The state of the community forum.
class CommunityReadWrapper : protected ObservableProperties<WholeArea> {
public:
    // Naming no member subscribes to every notification.
    Observable<Unit> Changed() const { return ObserveProperties(); }

    bool IsCommunityLoggedIn = false;
    bool IsNewActivityInCommunity = false;
    bool IsInCommunity = false;
};

class CommunityWrapper : public CommunityReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;
};

} // namespace backline
