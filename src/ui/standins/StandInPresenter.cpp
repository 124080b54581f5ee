#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "platform/sdk/StandInSheets.h"

#include <fmt/format.h>

namespace backline {

/// One stand-in sheet on the screen.
class StandInSheetView : public Component {
    BACKLINE_TYPE(Component);

public:
    void Show(const sdk::Sheet& sheet) {
        if (_subject)
            _subject->SetValue(sheet.Subject);
        if (_detail)
            _detail->SetValue(sheet.Detail);
    }

    void Answer(const std::string& outcome) { sdk::StandInSheets::Instance().Answer(outcome); }

private:
    Handle<Text> _subject;
    Handle<Text> _detail;
};
BACKLINE_MEMBERS(StandInSheetView, Answer, _subject, _detail);

/// Shows, above the whole game, what the store, the ad network or a sign-in is asking the player. Those are not the
/// game's own screens, so they stay out of its navigation and outlast its restarts.
class StandInPresenter : public Component {
    BACKLINE_TYPE(Component);

protected:
    void Start() override {
        Own(sdk::StandInSheets::Instance().Changed.Subscribe([this] { Refresh(); }));
        Refresh();
    }

private:
    void Refresh() {
        Owner().DestroyChildren();
        if (const auto* sheet = sdk::StandInSheets::Instance().Current()) {
            const auto prefab = Resources::Load<Prefab>(fmt::format("StandIns/{}Sheet", EnumName(sheet->Kind)));
            prefab->Instantiate(&Owner()).Require<StandInSheetView>().Show(*sheet);
        }
    }
};
BACKLINE_MEMBERS(StandInPresenter);

} // namespace backline
