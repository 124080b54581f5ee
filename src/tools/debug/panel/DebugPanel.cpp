/*
 * Builds a tabbed list of debug options from prefabs at run time. The tabs are made at the first
 * opening and kept, while the option rows are destroyed and made anew whenever a category is
 * chosen. Opening and closing only switch one sheet on and off, and its active state is the sole
 * record of whether the panel is open. Once made, a row's editor looks after its option by itself.
 */
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/input/Keys.h"
#include "platform/scene/Prefab.h"
#include "tools/debug/panel/DebugOptionEditor.h"

namespace backline {

/// Lists the categories of `DebugOptions` beside the options of the chosen one. F1 opens and closes it.
class DebugPanel : public Component {
    BACKLINE_TYPE(Component);

public:
    void Open();
    void Close() { _sheet->SetActive(false); }

private:
    void OnCreate() override;
    void Update() override;
    void ListCategories();
    void Choose(std::size_t index);
    const Prefab& TemplateFor(const DebugOption& option) const;

    // Hidden in place of the panel's own object, so that Update goes on watching for F1 while the
    // panel is closed.
    Handle<Object> _sheet;
    Handle<Object> _categories;
    Handle<Object> _options;
    Handle<Text> _heading;
    /// A toggle with a text below it.
    std::shared_ptr<Prefab> _categoryTemplate;
    std::shared_ptr<Prefab> _buttonTemplate;
    std::shared_ptr<Prefab> _flagTemplate;
    std::shared_ptr<Prefab> _fieldTemplate;
    std::shared_ptr<Prefab> _rangeTemplate;
    std::shared_ptr<Prefab> _choiceTemplate;
    // In the order of the categories, so a tab's position is also its category's index. Empty
    // until the first opening.
    std::vector<Handle<Toggle>> _tabs;
};
BACKLINE_MEMBERS(DebugPanel, Open, Close, _sheet, _categories, _options, _heading, _categoryTemplate, _buttonTemplate,
                 _flagTemplate, _fieldTemplate, _rangeTemplate, _choiceTemplate);

void DebugPanel::Open() {
    _sheet->SetActive(true);
    // The list is made once, so a category must be registered before the first opening to get a
    // tab.
    if (_tabs.empty())
        ListCategories();
}

void DebugPanel::OnCreate() {
    Own(DebugOptions::HideRequested().Subscribe([this] { Close(); }));
}

void DebugPanel::Update() {
    if (!Keys::WentDown(Key::F1))
        return;
    if (_sheet->IsActiveSelf())
        Close();
    else
        Open();
}

void DebugPanel::ListCategories() {
    for (const DebugCategory& category : DebugOptions::Categories()) {
        Object& tab = _categoryTemplate->Instantiate(_categories.Get());
        tab.Name = category.Name();
        tab.GetInChildren<Text>()->SetValue(category.Name());
        auto& toggle = tab.Require<Toggle>();
        // The index is taken before the tab is added, so the first tab captures 0. The toggle's
        // new state is ignored: pressing the tab that is already on chooses it again, and Choose
        // switches it back on.
        Own(toggle.OnValueChanged.Subscribe([this, index = _tabs.size()](bool) { Choose(index); }));
        _tabs.emplace_back(toggle);
    }
    Choose(0);
}

void DebugPanel::Choose(std::size_t index) {
    // Done without notification, as each change would otherwise come back here through the tab's
    // subscription.
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        _tabs[i]->SetIsOnWithoutNotify(i == index);

    const DebugCategory& category = DebugOptions::Categories().at(index);
    _heading->SetValue(category.Name());
    _options->DestroyChildren();
    // Edit takes the option by value, so a row works on its own copy and does not depend on this
    // list.
    for (const DebugOption& option : category.Options())
        TemplateFor(option).Instantiate(_options.Get()).Require<DebugOptionEditor>().Edit(option);
}

const Prefab& DebugPanel::TemplateFor(const DebugOption& option) const {
    switch (option.Kind) {
    case DebugOptionKind::Button:
        return *_buttonTemplate;
    case DebugOptionKind::Flag:
        return *_flagTemplate;
    case DebugOptionKind::Choice:
        return *_choiceTemplate;
    default:
        // Numbers and texts arrive here. Only an option with a range may get a template with a
        // slider, because the editor reads the range wherever it finds one.
        return option.Range ? *_rangeTemplate : *_fieldTemplate;
    }
}

} // namespace backline
