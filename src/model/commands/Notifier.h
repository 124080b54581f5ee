#pragma once

#include "platform/base/Exception.h"

#include <functional>
#include <vector>

namespace backline {

class CmdBase;

/// A command's callbacks. Any thread may report; each callback runs at most once, on the main thread, and one that
/// throws is logged and changes nothing. Finishing drops those that are left, with everything they hold.
class Notifier {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const Exception&)>;

    explicit Notifier(CmdBase& cmd) : _cmd(cmd) {}

    void IfStarting(Callback callback);
    void IfOk(Callback callback);
    void IfError(ErrorCallback callback);
    void IfFinishing(Callback callback);

    void OnStarting();
    void OnOk();
    void OnError(const Exception& error);
    void OnFinishing();
    /// Reports finishing ahead of the outcome, whose callbacks stay. `Succeed` or `Fail` must still follow.
    void OnFinishingEarly();

private:
    void Report(Callback deliver);

    CmdBase& _cmd;
    std::vector<Callback> _ifStarting;
    std::vector<Callback> _ifOk;
    std::vector<ErrorCallback> _ifError;
    std::vector<Callback> _ifFinishing;
};

} // namespace backline
