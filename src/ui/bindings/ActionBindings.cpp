/*
 * Connects button clicks and wired events to the view model, with the path from `WrappedPath`
 * naming the target. Clicks register the button's `OnClick` in `Bind`, while the invokers register
 * an event of their own that `Invoke` raises.
 */
#include "ui/bindings/ActionBindings.h"

#include "platform/base/Log.h"
#include "platform/canvas/controls/Button.h"

namespace backline {
namespace {

constexpr Logger Log{"ActionBinding"};

// Null when the object has no button: the error is logged, and callers then leave the click
// unbound.
const Button* ButtonOf(const Component& binding) {
    const auto* button = binding.Get<Button>();
    if (!button)
        Log.Error("Cannot find Button script on this object");
    return button;
}

} // namespace

BACKLINE_MEMBERS(ActionInvokerBinding, Invoke);

class ActionIntInvokerBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    void Invoke(int value) const { _event.Invoke(value); }
    void Bind(BindingSet& set) override { set.ToSource(WrappedPath(), _event); }

private:
    Event<int> _event;
};
BACKLINE_MEMBERS(ActionIntInvokerBinding, Invoke);

/// The button on its object calls an operation of the view model.
class ActionBinding : public ActionInvokerBinding {
    BACKLINE_TYPE(ActionInvokerBinding);

public:
    void Bind(BindingSet& set) override {
        if (const Button* button = ButtonOf(*this))
            set.Command(WrappedPath(), button->OnClick);
        // Runs even without a button, so the inherited `Invoke` still reaches the same path as a
        // click.
        Base::Bind(set);
    }
};
BACKLINE_MEMBERS(ActionBinding);

/// As `ActionBinding`, with a fixed argument.
class ActionIntBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    void Bind(BindingSet& set) override {
        // `_intValue` is handed over here, at bind time.
        if (const Button* button = ButtonOf(*this))
            set.Command(WrappedPath(), button->OnClick, _intValue);
    }

private:
    int _intValue = 0;
};
BACKLINE_MEMBERS(ActionIntBinding, _intValue);

} // namespace backline
