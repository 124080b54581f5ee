/*
 * Shows one object out of a list, chosen by a button's place in a parallel list. Both components
 * subscribe to their buttons and switch tabs through the same two helpers. One also takes its
 * index from a view model, while the other starts at tab 0 by itself and manages the state of its
 * buttons. Buttons and tabs are matched by position alone, so the two lists must keep the same
 * order.
 */
#include "platform/canvas/controls/Button.h"
#include "platform/scene/ContentCheck.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {
namespace {

void ListenToClicks(Component& listener, const std::vector<Handle<Button>>& buttons,
                    const std::function<void(int)>& choose) {
    int index = 0;
    for (const auto& button : buttons)
        listener.Own(button->OnClick.Subscribe(std::bind_front(choose, index++)));
}

void ShowOnly(const std::vector<Handle<Object>>& tabs, int chosen) {
    int index = 0;
    // An index outside the list matches no tab and hides them all.
    for (const auto& tab : tabs)
        tab->SetActive(index++ == chosen);
}

} // namespace

/// Shows the tab whose index is bound, or whose button is clicked. A click is not written back.
class TabManager : public PropertyBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::vector<Handle<Button>> Buttons;
    std::vector<Handle<Object>> Tabs;

    void ActivateTab(int tabIndex) { ShowOnly(Tabs, tabIndex); }

private:
    void OnCreate() override {
        // After a click the clicked tab stays until the next bound index arrives, because the view
        // model does not learn of it.
        ListenToClicks(*this, Buttons, [this](int index) { ActivateTab(index); });
    }

    void PropertyUpdated(const int& index) override { ActivateTab(index); }
};
BACKLINE_MEMBERS(TabManager, Buttons, Tabs, ActivateTab);

/// A tab bar without a view model. The chosen tab's button is not interactable.
class TabController : public Component {
    BACKLINE_TYPE(Component);

public:
    void ChangeToTabIndex(int index) {
        ShowOnly(_tabsContent, index);
        int place = 0;
        for (const auto& button : _tabButtons) {
            const bool selected = place++ == index;
            button->SetInteractable(!selected);
            // Moves the button among its siblings only. Its place in `_tabButtons` stays, so its
            // index still means the same tab.
            if (selected && _changeTabOrder)
                button->Owner().SetSiblingIndex(0);
        }
    }

    void Check(ContentCheck& check) override {
        // Extra buttons pass. With three buttons and two tabs, the third one chooses index 2 and
        // hides both tabs.
        if (_tabButtons.size() < _tabsContent.size())
            check.Fail("TabController needs a button for every tab");
    }

private:
    void Start() override {
        ListenToClicks(*this, _tabButtons, [this](int index) { ChangeToTabIndex(index); });
        // Sets tabs and buttons to a known state, whatever the content had active.
        ChangeToTabIndex(0);
    }

    std::vector<Handle<Button>> _tabButtons;
    std::vector<Handle<Object>> _tabsContent;
    bool _changeTabOrder = false;
};
BACKLINE_MEMBERS(TabController, _tabButtons, _tabsContent, _changeTabOrder, ChangeToTabIndex);

} // namespace backline
