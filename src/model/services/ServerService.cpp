#include "model/services/ServerService.h"

#include "core/helpers/MainThread.h"
#include "platform/base/Log.h"

namespace backline {
namespace {

constexpr Logger Log{"ServerService"};

} // namespace

void ServerService::Initialize() {
    Log.Info("Start initializing...");
    _manager.Initialize();
}

void ServerService::Enqueue(std::function<void()> action) {
    MainThread::DispatchOnNextFrame(std::move(action));
}

} // namespace backline
