#pragma once

#include "ui/navigation/ScreenLayers.h"
#include "ui/story/TypedTextViewModel.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

enum class DialogMessageType { Simple, SimpleWithAvatar, Story, MultipleCharacterStory };
BACKLINE_ENUM(DialogMessageType, Simple, SimpleWithAvatar, Story, MultipleCharacterStory)

enum class DialogMessageAvatarType { Aurora };
BACKLINE_ENUM(DialogMessageAvatarType, Aurora)

struct StoryMessageState : BaseStoryData {
    /// Filled in by the host.
    std::string NameLocalizationKey;
    TutorialStepInfo StepInfo;
    bool MarkStepAsDone = false;
    /// From 0 at the top to 1 at the bottom.
    float VerticalOffset = 0;
    /// The left edge and the width, as fractions of the screen's width.
    float HorizontalOffset = 0;
    float Width = 0;
    DialogMessageAvatarType AvatarType{};
};

struct ShowStoryMessageRequest {
    DialogMessageType MessageType{};
    StoryMessageState State;
};

/// A narrator's box, which may complete a tutorial step when it is tapped away.
class StoryMessageViewModel : public WithState<TypedTextViewModel, StoryMessageState> {
    BACKLINE_TYPE(TypedTextViewModel);

public:
    StringProperty Name;
    FloatProperty VerticalOffset;
    /// The left edge in x, the width in y.
    ObservableProperty<glm::vec2> HorizontalOffset;
    IntProperty AvatarType;

    void CloseAfterMinTimeElapsed();

protected:
    void Refresh(const UserReadGuard&) override;
    void IsClosing() override;
};

struct AvatarPrefabConnection {
    DialogMessageType Type{};
    std::shared_ptr<backline::Prefab> Prefab;

    void MapFields(FieldMap& fields) { fields("Type", Type)("Prefab", Prefab); }
};

struct AvatarNameConnection {
    DialogMessageAvatarType Type{};
    std::string LocalizationKey;

    void MapFields(FieldMap& fields) { fields("Type", Type)("LocalizationKey", LocalizationKey); }
};

/// Shows a story message for each `ShowStoryMessageRequest`; several may be open at once.
class StoryMessages : public ScreenLayer {
    BACKLINE_TYPE(ScreenLayer);

public:
    std::vector<AvatarPrefabConnection> Prefabs;
    std::vector<AvatarNameConnection> Names;

    /// Completes no step.
    void CloseAll() { DestroyAll(); }

protected:
    void OnCreate() override;

private:
    void Show(ShowStoryMessageRequest request);
};

} // namespace backline
