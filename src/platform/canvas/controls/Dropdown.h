#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/Prefab.h"

namespace backline {

/// A button that shows one of several texts, and opens a list of them all.
class Dropdown : public Button {
    BACKLINE_TYPE(Button);

public:
    Dropdown();

    /// Raised for every change, whoever made it.
    Event<int> OnValueChanged;

    /// The chosen index. It may be set before the options are.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    void Open();
    void Close();
    void Check(ContentCheck& check) override;

protected:
    void OnCreate() override { SetValueWithoutNotify(_value); }
    void OnDisable() override;

private:
    std::vector<std::string> _options;
    int _value = 0;
    Handle<Text> _caption;
    /// Inactive while it is closed.
    Handle<LayoutRect> _list;
    Handle<Object> _items;
    /// A toggle with a text somewhere below it.
    std::shared_ptr<Prefab> _itemTemplate;
};

} // namespace backline
