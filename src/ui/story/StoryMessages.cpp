/*
 * Turns published requests into narrator boxes on this layer. `Show` finds the name and the prefab
 * in its two lists, completes the state and pushes it, and the view model copies that state into
 * its bound properties. A tap closes the box only once `TakeTap` agrees, and closing completes the
 * tutorial step if the state asks for it.
 */
#include "ui/story/StoryMessages.h"

#include "model/tutorial/TutorialCmds.h"
#include "platform/reactive/MessageBroker.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(StoryMessageViewModel, Name, VerticalOffset, HorizontalOffset, AvatarType, CloseAfterMinTimeElapsed);
BACKLINE_MEMBERS(StoryMessages, Prefabs, Names, CloseAll);
BACKLINE_VIEW(StoryMessageView, View<StoryMessageViewModel>);

void StoryMessageViewModel::CloseAfterMinTimeElapsed() {
    if (TakeTap())
        Close();
}

void StoryMessageViewModel::Refresh(const UserReadGuard&) {
    ShowText(CurrentState);
    Name.SetLocalized(CurrentState.NameLocalizationKey);
    VerticalOffset.Set(CurrentState.VerticalOffset);
    // Both travel in one vector, so a binding gets them together: 0.15 and 0.7 leave 0.15 free on
    // the right.
    HorizontalOffset.Set({CurrentState.HorizontalOffset, CurrentState.Width});
    AvatarType.Set(static_cast<int>(CurrentState.AvatarType));
}

void StoryMessageViewModel::IsClosing() {
    if (CurrentState.MarkStepAsDone)
        RunCmd<MarkTutorialStepAsCompletedCmd>(CurrentState.StepInfo.Name, CurrentState.StepInfo.Step);
}

void StoryMessages::OnCreate() {
    Own(MessageBroker::Receive<ShowStoryMessageRequest>().Subscribe(
        [this](const ShowStoryMessageRequest& request) { Show(request); }));
}

void StoryMessages::Show(ShowStoryMessageRequest request) {
    // An avatar type that is not listed gets an empty name key, and the message is still shown.
    const auto name = std::ranges::find(Names, request.State.AvatarType, &AvatarNameConnection::Type);
    request.State.NameLocalizationKey = name == Names.end() ? "" : name->LocalizationKey;

    const auto prefab = std::ranges::find(Prefabs, request.MessageType, &AvatarPrefabConnection::Type);
    const auto typeName = EnumName(request.MessageType);
    if (ViewBase* view = Push(prefab == Prefabs.end() ? nullptr : prefab->Prefab, typeName, std::move(request.State))) {
        view->Owner().Name = typeName;
        view->ClosedCallback = [this](IView& closed) { Forget(closed); };
    }
}

} // namespace backline
