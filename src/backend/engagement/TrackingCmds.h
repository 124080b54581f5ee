#pragma once

#include "model/commands/CmdBase.h"

// The start-up's steps that set up the analytics and crash-report services.

namespace backline {

/// Starts the attribution service and answers whether tracking is allowed. No platform of ours asks, so it is.
class ShowIosAttPromptCmd : public CmdBase {
public:
    explicit ShowIosAttPromptCmd(std::function<void(bool isAllowed)> callback) : _callback(std::move(callback)) {}

    void Execute() override;

private:
    std::function<void(bool)> _callback;
};

class EnableFacebookTrackingCmd : public CmdBase {
public:
    explicit EnableFacebookTrackingCmd(bool enable) : _enable(enable) {}

    void Execute() override;

private:
    bool _enable;
};

class EnableFirebaseTrackingCmd : public CmdBase {
public:
    explicit EnableFirebaseTrackingCmd(bool enable) : _enable(enable) {}

    void Execute() override;

private:
    bool _enable;
};

/// Has crash reports name the backend, the player and the static data's revision.
class SetCrashReportCmd : public CmdBase {
public:
    void Execute() override;
};

} // namespace backline
