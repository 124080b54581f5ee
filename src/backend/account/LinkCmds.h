#pragma once

#include "model/client/PlayfabCmd.h"
#include "model/commands/DelegatingCmd.h"

// The ways in to an account: the device, Facebook and Google Play. Linking one that belongs to another player fails
// with "LinkedAccountAlreadyClaimed" unless it is forced. Only the refresh changes the player's data.

namespace backline {

struct EmptyRecord;

class LinkBaseCmd : public PlayfabCmd {
public:
    explicit LinkBaseCmd(bool forceLink = true) : _forceLink(forceLink) {}

protected:
    /// The result callback for the request: it logs the line and succeeds.
    std::function<void(const EmptyRecord&)> ResultHandler(std::string successLine);
    void HandleCustomError(const PlayFabError& error) override;

    bool _forceLink;
};

class LinkWithDeviceIDCmd : public DelegatingCmd {
public:
    explicit LinkWithDeviceIDCmd(bool forceLink);
};

class LinkWithAndroidDeviceIDCmd : public LinkBaseCmd {
public:
    using LinkBaseCmd::LinkBaseCmd;

protected:
    void Action() override;
};

class LinkWithIOSDeviceIDCmd : public LinkBaseCmd {
public:
    using LinkBaseCmd::LinkBaseCmd;

protected:
    void Action() override;
};

/// Signs in first. A player who backs out gets neither ok nor error, only finishing.
class LinkWithFacebookCmd : public LinkBaseCmd {
public:
    using LinkBaseCmd::LinkBaseCmd;

protected:
    void Action() override;
};

/// Signs in first.
class LinkWithGoogleCmd : public LinkBaseCmd {
public:
    using LinkBaseCmd::LinkBaseCmd;

protected:
    void Action() override;
};

class UnlinkFacebookCmd : public LinkBaseCmd {
protected:
    void Action() override;
    void HandleCustomError(const PlayFabError& error) override;
};

class UnlinkGooglePlayCmd : public LinkBaseCmd {
protected:
    void Action() override;
};

/// Sets the account's `FacebookLinked` and `GoogleLinked`, without a notification.
class RefreshAccountLinkingStatusCmd : public PlayfabCmd {
protected:
    void Action() override;
};

} // namespace backline
