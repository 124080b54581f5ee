/*
 * Turns message assets into published requests or narrative triggers. Each asset's Raise builds
 * its message from the fields set in content, and MessageInvoker lets a wired event call Raise on
 * whichever asset it holds. Story and dialog messages go out through MessageBroker, while a queued
 * segment goes through NarrativeTriggerHelper.
 */
#include "ui/story/MessageAssets.h"

#include "model/narrative/NarrativeTriggerHelper.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/ContentCheck.h"

namespace backline {

BACKLINE_MEMBERS(MessageAsset);
BACKLINE_MEMBERS(ShowMessageBase, ContentLocalizationKey, ShowBackground);
BACKLINE_MEMBERS(ShowStoryMessage, VerticalOffset, HorizontalOffset, Width, MessageType, AvatarType, MarkStepAsDone,
                 TutorialName, Step);
BACKLINE_MEMBERS(ShowMultiCharacterDialogMessage, LeftAvatarId, RightAvatarId, ActiveAvatar);
BACKLINE_MEMBERS(ShowMultiCharacterDialogSegment, MessageList);
BACKLINE_MEMBERS(RequestQueueNarrativeSegment, _narrativeTriggerId, _assoicatedTutorialName, _associatedTutorialStep);

// Reports the text key to the content check, so a faulty key can be found without raising the
// message.
void ShowMessageBase::Check(ContentCheck& check) {
    check.Require(ContentCheck::TextKey, ContentLocalizationKey);
}

void ShowStoryMessage::Raise() const {
    // The values are matched by position, so their order must follow the members of
    // StoryMessageState.
    const StoryMessageState state{{ContentLocalizationKey, ShowBackground},
                                  {},
                                  {TutorialName, Step},
                                  MarkStepAsDone,
                                  VerticalOffset,
                                  HorizontalOffset,
                                  Width,
                                  AvatarType};
    // The message type travels beside the state, not inside it.
    MessageBroker::Publish(ShowStoryMessageRequest{MessageType, state});
}

NarrativeDialogMessage ShowMultiCharacterDialogMessage::ToMessage() const {
    return {LeftAvatarId, RightAvatarId, ActiveAvatar, ContentLocalizationKey};
}

// Wraps this one message in a segment of its own, with a fixed id and trigger.
void ShowMultiCharacterDialogMessage::Raise() const {
    MessageBroker::Publish(
        NarrativeDialogSegment{.SegmentId = 1, .TriggerId = "OnTestTrigger", .DialogMessageList = {ToMessage()}});
}

void RequestQueueNarrativeSegment::Raise() const {
    NarrativeTriggerHelper::HandleFtueTrigger(_narrativeTriggerId, _assoicatedTutorialName, _associatedTutorialStep);
}

/// Lets a wired event raise a message: a resource (`Message`), or one written in place as <Story> or <Segment>.
class MessageInvoker : public Component {
    BACKLINE_TYPE(Component);

public:
    // Does nothing when no message has been set.
    void Raise() const {
        if (_message)
            _message->Raise();
    }

private:
    // Both setters fill the same field, so the one called last decides what is raised.
    void SetStory(const std::shared_ptr<ShowStoryMessage>& story) { _message = story; }
    void SetSegment(const std::shared_ptr<RequestQueueNarrativeSegment>& segment) { _message = segment; }

    std::shared_ptr<MessageAsset> _message;
};
BACKLINE_MEMBERS(MessageInvoker, Raise, SetStory, SetSegment, _message);

} // namespace backline
