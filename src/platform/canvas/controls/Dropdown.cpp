/*
 * Shows the chosen text in a caption, and on a click fills a list with one toggle for each option.
 * The items are made on opening and destroyed on closing or disabling, so options set while the
 * list is open show up at the next opening. Picking an item closes the list and then sets the
 * value.
 */
#include "platform/canvas/controls/Dropdown.h"

#include "platform/canvas/controls/ScrollView.h"
#include "platform/scene/ContentCheck.h"

namespace backline {

BACKLINE_MEMBERS(Dropdown, OnValueChanged, Value, SetValue, SetOptions, Open, Close, _caption, _list, _items,
                 _itemTemplate);

Dropdown::Dropdown() {
    Own(OnClick.Subscribe([this] { Open(); }));
}

void Dropdown::SetValue(int index) {
    if (index == _value)
        return;
    SetValueWithoutNotify(index);
    OnValueChanged.Invoke(index);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = index;
    // An index outside the options, such as -1, is kept and shows an empty caption.
    if (_caption)
        _caption->SetValue(index >= 0 && index < std::ssize(_options) ? _options[index] : "");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Looks the caption up again, since the index may have been set before these options.
    SetValueWithoutNotify(_value);
}

void Dropdown::Open() {
    if (_options.empty() || _list->Owner().IsActiveSelf())
        return;
    LayoutRect* chosen = nullptr;
    for (int index = 0; index < std::ssize(_options); ++index) {
        Object& item = _itemTemplate->Instantiate(_items.Get());
        item.GetInChildren<Text>()->SetValue(_options[index]);
        auto& toggle = item.Require<Toggle>();
        toggle.SetIsOnWithoutNotify(index == _value);
        toggle.Own(toggle.OnClick.Subscribe(Guard([this, index] {
            // Closed first, so that `OnValueChanged` listeners find the list already shut.
            Close();
            SetValue(index);
        })));
        if (index == _value)
            chosen = &toggle.Layout();
    }
    _list->Owner().SetActive(true);

    // Edge 0 puts the list's top on the parent's bottom edge; edge 1 puts its bottom on the top
    // edge.
    const auto hang = [&](float edge) {
        _list->SetAnchor({{0, edge}, {1, edge}});
        _list->SetPivotPoint({0.5f, 1 - edge});
        _list->RebuildLayout();
    };
    hang(0);
    // The screen's bottom is at 0, so a negative minimum means that the list does not fit below.
    if (_list->ScreenRect().Min.y < 0)
        hang(1);
    if (auto* view = _list->Owner().GetInChildren<ScrollView>(); view && chosen)
        view->CenterOn(*chosen);
}

void Dropdown::Close() {
    if (_list && _items) {
        _list->Owner().SetActive(false);
        _items->DestroyChildren();
    }
}

void Dropdown::OnDisable() {
    Base::OnDisable();
    Close();
}

void Dropdown::Check(ContentCheck& check) {
    if (!_list || !_items || !_itemTemplate)
        return check.Fail("a Dropdown needs List, Items and ItemTemplate");
    check.CheckTemplate(*_itemTemplate, nullptr);
}

} // namespace backline
