#pragma once

#include "model/client/AppFunctionCmd.h"
#include "model/functions/FunctionRecords.h"

namespace backline {

/// Sets `AppModel::ServerTime` by the backend's clock, allowing for half the round trip.
class GetServerTimeCmd : public AppFunctionCmd<EmptyInput, ServerTimeOutput> {
public:
    GetServerTimeCmd() {
        Init("GetServerTime");
        ChangesNothing();
    }

protected:
    void BeforeSend() override;
    void OnSuccess(const ServerTimeOutput& output) override;

private:
    DateTime _sentAt;
};

} // namespace backline
