/*
 * Holds the player's account state in plain public fields, so setting one tells nobody. A change
 * must be followed by NotifyAboutChanges with the matching AccountMember, which AccountWrapper
 * makes public for code that writes.
 */
#pragma once

#include "model/user/ObservableProperties.h"

#include <string>

namespace backline {

enum class AccountMember {
    UserId,
    IsLoggedIn,
    IsNewPlayer,
    IsPlayerAgreedTheLicense,
    HasPlayerReviewed,
    FacebookLinked,
    GoogleLinked,
};

class AccountReadWrapper : public ObservableProperties<AccountMember> {
public:
    /// The backend's id of the player.
    std::string UserId;
    bool IsLoggedIn = false;
    bool IsNewPlayer = false;
    bool IsPlayerAgreedTheLicense = false;
    bool HasPlayerReviewed = false;
    bool FacebookLinked = false;
    bool GoogleLinked = false;
};

class AccountWrapper : public AccountReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;
};

} // namespace backline
