#pragma once

#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

struct BaseStoryData {
    std::string ContentLocalizationKey;
    bool ShowBackground = false;
};

/// A text that types itself out. A tap first shows the rest of it and only then goes on; the two delays keep a hasty
/// double tap from skipping a line unread.
class TypedTextViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Content;
    IntProperty BackgroundAlphaOption;
    BoolProperty IsReadyToContinue;
    TriggerProperty SkipText;

    /// The typewriter has shown the whole text.
    void TextHasShown();

protected:
    void OnEnable() override;
    void ShowText(const BaseStoryData& data);
    /// True when the tap asks to go on.
    bool TakeTap();
    void AwaitNextText();

private:
    static constexpr std::chrono::milliseconds SkipTextDelay{400};
    static constexpr std::chrono::milliseconds ContinueAfterTextDelay{500};

    bool _typewriterIsDone = false;
    DateTime _startedTime;
    Subscription _readyTimer;
};

} // namespace backline
