#pragma once

#include "platform/scene/Component.h"
#include "platform/sdk/StandInSheets.h"

namespace backline {

class Text;

/// The look of one kind of stand-in sheet.
class StandInSheetView : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Shows the sheet if it is of this view's kind, and hides otherwise.
    void Present(const sdk::Sheet* sheet);

private:
    sdk::SheetKind _kind{};
    Handle<Text> _subject;
    Handle<Text> _detail;
};

/// Shows, above the whole game, what the store, the ad network or a sign-in is asking the player. Those are not the
/// game's own screens, so they stay out of its navigation and outlast its restarts.
class StandInPresenter : public Component {
    BACKLINE_TYPE(Component);

public:
    void Answer(const std::string& outcome);

protected:
    void Start() override;

private:
    void Refresh();
};

} // namespace backline
