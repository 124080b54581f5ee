/*
 * Decides what a tap means while a text types itself out. `ShowText` starts a line, the typewriter
 * reports its end through `TextHasShown`, and `AwaitNextText` must reset both before the next
 * line.
 */
#include "ui/story/TypedTextViewModel.h"

#include "platform/base/Clock.h"

namespace backline {

BACKLINE_MEMBERS(TypedTextViewModel, Content, BackgroundAlphaOption, IsReadyToContinue, SkipText, TextHasShown);

void TypedTextViewModel::TextHasShown() {
    _typewriterIsDone = true;
    _readyTimer = Scheduler::Timer(TotalSeconds(ContinueAfterTextDelay), [this] { IsReadyToContinue.Set(true); });
}

void TypedTextViewModel::OnEnable() {
    _startedTime = Clock::UtcNow();
}

void TypedTextViewModel::ShowText(const BaseStoryData& data) {
    // Announced even when two lines are the same, or the typewriter would never report the second.
    Content.Set(Localize(data.ContentLocalizationKey), true);
    BackgroundAlphaOption.Set(data.ShowBackground ? 1 : 0);
}

bool TypedTextViewModel::TakeTap() {
    // Once the text is whole, a tap counts only after the 500 ms timer has fired.
    if (_typewriterIsDone)
        return IsReadyToContinue.Value();
    if (Clock::UtcNow() - _startedTime >= SkipTextDelay)
        SkipText.Set();
    return false;
}

void TypedTextViewModel::AwaitNextText() {
    _typewriterIsDone = false;
    // A timer left from the old line would make the new one ready too early.
    _readyTimer.Dispose();
    IsReadyToContinue.Set(false);
}

} // namespace backline
