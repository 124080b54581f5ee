#pragma once

#include "model/contracts/Navigation.h"

#include <vector>

namespace backline {

/// Holds the screens that want to appear by themselves, and shows one whenever something closes.
class FormQueue : public IFormQueue {
public:
    void Init(ServiceContainer& container) override;
    /// Asks for the next on the next frame: whoever queues may be in the middle of a refresh, with the player data
    /// locked, and a screen opened there would read it again.
    void AddToQueue(std::shared_ptr<IQueueItem> toAdd) override;
    void RequestNext() override;

private:
    std::vector<std::shared_ptr<IQueueItem>> _queue;
    IErrors* _errors = nullptr;
    IMultiCharacterDialogs* _dialogues = nullptr;
    ISceneFlow* _sceneFlow = nullptr;
    Lifetime _subscriptions;
    Subscription _request;
};

} // namespace backline
