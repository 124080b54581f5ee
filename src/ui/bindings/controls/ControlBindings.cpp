/*
 * Connects a toggle, a text field and a dropdown with view model properties in both directions.
 * Each binding hands the set a setter for the control and the control's OnValueChanged event for
 * the way back. The controls are looked up on first use, since Bind may run without OnCreate. The
 * dropdown also follows a list, from which it rebuilds its options.
 */
#include "platform/base/Exception.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/controls/InputField.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/bindings/lists/BoundList.h"

namespace backline {

class CheckboxBinding : public TargetedBinding<ViewBinding, Toggle> {
    BACKLINE_TYPE(ViewBinding);

    void Bind(BindingSet& set) override {
        set.TwoWay<bool>(
            WrappedPath(), [this](bool on) { Target().SetIsOn(on); }, Target().OnValueChanged);
    }
};
BACKLINE_MEMBERS(CheckboxBinding);

class InputFieldBinding : public TargetedBinding<ViewBinding, InputField> {
    BACKLINE_TYPE(ViewBinding);

    void Bind(BindingSet& set) override {
        const auto show = [this](const std::string& text) { Target().SetValue(text); };
        set.TwoWay<std::string>(WrappedPath(), show, Target().OnValueChanged);
    }
};
BACKLINE_MEMBERS(InputFieldBinding);

/// `Path` is the chosen index; the options are the `Option` properties of the list at `PathToOptions`.
class DropDownBinding : public TargetedBinding<ViewBinding, Dropdown> {
    BACKLINE_TYPE(ViewBinding);

public:
    std::string PathToOptions;

private:
    void Bind(BindingSet& set) override {
        set.TwoWay<int>(
            WrappedPath(), [this](int index) { Target().SetValue(index); }, Target().OnValueChanged);
        set.OneWay<BoundList::Pointer>(Wrap(PathToOptions), [this](const BoundList::Pointer& list) {
            // Changes inside the list rebuild the options through the callback; a newly bound list
            // does so here, when Follow reports true.
            if (_items.Follow(list, [this](const CollectionChange&) { OnItemsChanged(); }))
                OnItemsChanged();
        });
    }

    void OnItemsChanged() {
        // Collects the texts first and hands them over at the end, so an item without the property
        // throws before the dropdown's options are touched.
        std::vector<std::string> options;
        for (const auto& item : _items.Items()) {
            const MemberInfo* option = item->GetTypeInfo().Find("Option");
            if (!option || !option->Observable)
                Throw(ExceptionType::InvalidCast, "{} has no Option property", item->GetTypeInfo().Name());
            // Only reads the text as it is now. A later change of an item's Option appears at the
            // next rebuild, not by itself.
            options.push_back(option->Observable(*item).Untyped().As<std::string>());
        }
        Target().SetOptions(std::move(options));
    }

    BoundList _items;
};
BACKLINE_MEMBERS(DropDownBinding, PathToOptions);

} // namespace backline
