#pragma once

#include "model/data/NarrativeData.h"
#include "platform/scene/Asset.h"
#include "ui/story/StoryMessages.h"

namespace backline {

/// Something that a designer has written down for a scene's event to raise, through a `MessageInvoker`.
class MessageAsset : public Asset {
    BACKLINE_TYPE(Asset);

public:
    virtual void Raise() const = 0;
};

class ShowMessageBase : public MessageAsset {
    BACKLINE_TYPE(MessageAsset);

public:
    std::string ContentLocalizationKey;
    bool ShowBackground = true;

    void Check(ContentCheck& check) override;
};

class ShowStoryMessage : public ShowMessageBase {
    BACKLINE_TYPE(ShowMessageBase);

public:
    float VerticalOffset = 1;
    float HorizontalOffset = 0.15f;
    float Width = 0.7f;
    DialogMessageType MessageType = DialogMessageType::SimpleWithAvatar;
    DialogMessageAvatarType AvatarType{};
    bool MarkStepAsDone = false;
    backline::TutorialName TutorialName{};
    int Step = 0;

    void Raise() const override;
};

class ShowMultiCharacterDialogMessage : public ShowMessageBase {
    BACKLINE_TYPE(ShowMessageBase);

public:
    std::string LeftAvatarId;
    std::string RightAvatarId;
    FocusedCharacter ActiveAvatar = FocusedCharacter::Left;

    NarrativeDialogMessage ToMessage() const;
    /// Publishes a segment of this one line, for a designer's test wiring.
    void Raise() const override;
};

class ShowMultiCharacterDialogSegment : public Asset {
    BACKLINE_TYPE(Asset);

public:
    std::vector<std::shared_ptr<ShowMultiCharacterDialogMessage>> MessageList;
};

/// Queues the story segment of a tutorial's trigger.
class RequestQueueNarrativeSegment : public MessageAsset {
    BACKLINE_TYPE(MessageAsset);

public:
    void Raise() const override;

private:
    std::string _narrativeTriggerId;
    TutorialName _assoicatedTutorialName{};
    int _associatedTutorialStep = 0;
};

} // namespace backline
