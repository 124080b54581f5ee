#pragma once

#include "model/data/NarrativeData.h"
#include "ui/navigation/ScreenLayers.h"
#include "ui/story/TypedTextViewModel.h"
#include "ui/tutorial/TutorialViewModel.h"

namespace backline {

/// One line of a dialogue.
struct MultiCharacterDialogMessageData : BaseStoryData {
    std::string CharacterNameId;
    std::string LeftAvatarId;
    std::string RightAvatarId;
    FocusedCharacter ActiveAvatar{};
};

struct MultiCharacterDialogSegmentState {
    int SegmentId = 0;
    std::vector<MultiCharacterDialogMessageData> DialogList;
    std::optional<TutorialStepInfo> AssociatedTutorialInfo;
};

/// A story segment between a left and a right character, one line at a time.
class MultiCharacterDialogSegmentViewModel : public WithState<TypedTextViewModel, MultiCharacterDialogSegmentState> {
    BACKLINE_TYPE(TypedTextViewModel);

public:
    StringProperty CharacterName;
    /// Character ids, by which the template picks the portraits.
    StringProperty LeftAvatarName;
    StringProperty RightAvatarName;
    BoolProperty IsLeftAvatarActive;
    BoolProperty IsRightAvatarActive;

    void ContinueAfterMinTimeElapsed();
    void ContinueDialog();

protected:
    void Refresh(const UserReadGuard&) override;
    void IsClosing() override;

private:
    std::size_t _currentMessageDataIndex = 0;
};

class MultiCharacterDialogs : public ScreenLayer, public IMultiCharacterDialogs {
    BACKLINE_TYPE(ScreenLayer);

public:
    static constexpr std::string_view NoneCharacterId = "None";

    std::shared_ptr<Prefab> DialogViewPrefab;

    void ShowCharacterDialogSegment(const NarrativeDialogSegment& segment, std::optional<TutorialName> tutorialName,
                                    int tutorialStep) override;
    /// Marks nothing as completed.
    void CloseAll() override;
    bool AllDialogsClosed() const override { return Views.empty(); }
};

} // namespace backline
