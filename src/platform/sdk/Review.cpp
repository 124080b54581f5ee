/*
 * Posts the answer of each step to the scheduler, with the reason of an armed fault or, on
 * success, no error. Only a launch without a fault is journalled.
 */
#include "platform/sdk/Review.h"

#include "platform/base/Global.h"
#include "platform/reactive/Scheduler.h"
#include "platform/sdk/Journal.h"

namespace backline::sdk {

Review& Review::Instance() {
    return RunGlobal<Review>();
}

void Review::RequestFlow(Callback done) {
    Scheduler::Post(std::bind_front(std::move(done), Faults.Request.Take()));
}

void Review::LaunchFlow(Callback done) {
    const auto error = Faults.Launch.Take();
    if (!error)
        Journal("review").Write("prompted");
    Scheduler::Post(std::bind_front(std::move(done), error));
}

} // namespace backline::sdk
