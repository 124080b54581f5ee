/*
 * Turns bound values into SetActive calls on objects, or into an event. The flag and index
 * bindings apply a value as it arrives, with Invert swapping shown and hidden. The on-off binding
 * listens to two triggers instead, and the number filter touches no object but raises its Action.
 */
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Shows `Target`, or without one its own object, while the bound flag holds.
class ExternalActivityBinding : public BooleanBinding {
    BACKLINE_TYPE(OneWayBinding);

public:
    // Unset means the own object, which must then start active, because binding waits for its
    // start. A Target that is set but holds no object makes an update do nothing.
    std::optional<Handle<Object>> Target;
    bool Invert = false;

private:
    void PropertyUpdated(const bool& value) override {
        // The flag is flipped when Invert is set: true with Invert gives false and hides the
        // target.
        if (Object* target = Target ? Target->Get() : &Owner())
            target->SetActive(value != Invert);
    }
};
BACKLINE_MEMBERS(ExternalActivityBinding, Target, Invert);

class ExternalActivityMultipleBinding : public BooleanBinding {
    BACKLINE_TYPE(OneWayBinding);

public:
    // Empty handles are skipped, and there is no fallback to the own object.
    std::vector<Handle<Object>> Targets;
    bool Invert = false;

private:
    void PropertyUpdated(const bool& value) override {
        for (const auto& target : Targets) {
            if (target)
                target->SetActive(value != Invert);
        }
    }
};
BACKLINE_MEMBERS(ExternalActivityMultipleBinding, Targets, Invert);

/// Shows only the target at the bound index. "-" holds a place; an object may stand in several.
class ExternalActivityIndexBinding : public PropertyBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    struct Entry {
        Handle<Object> Target;
    };

    std::vector<Entry> Targets;
    bool Invert = false;

private:
    void PropertyUpdated(const int& index) override {
        const int count = static_cast<int>(Targets.size());
        // With three entries, 0 to 2 choose one, -1 and 3 choose none and so hide all of them (or
        // show all with Invert), and 4 leaves everything as it was.
        if (index > count)
            return;
        const Object* chosen = index >= 0 && index < count ? Targets[index].Target.Get() : nullptr;
        // Compares objects, not places. Otherwise an object that stands at 0 and 2 would be shown
        // for index 0 and hidden again when the loop reaches 2.
        for (const auto& [target] : Targets) {
            if (target)
                target->SetActive((target == chosen) != Invert);
        }
    }
};

template <>
struct FieldReader<ExternalActivityIndexBinding::Entry> {
    static void Read(const FieldContext& context, const Markup& markup, ExternalActivityIndexBinding::Entry& entry) {
        // "-" leaves the handle empty, so the place still counts in the index but has nothing to
        // show.
        if (markup.Text != "-")
            entry.Target = ReadField<Handle<Object>>(context, markup);
    }
};
BACKLINE_MEMBERS(ExternalActivityIndexBinding, Targets, Invert);

/// The trigger at `Path` shows `Target`; the one at `OffTrigger` hides it, as does binding.
class TriggerOnOffActivityBinding : public TriggerBinding {
    BACKLINE_TYPE(OneWayBinding);

public:
    Handle<Object> Target;
    std::string OffTrigger;

    void Bind(BindingSet& set) override {
        TriggerBinding::Bind(set);
        // Asks for delivery explicitly, because First() would follow SuppressFirstUpdate, which
        // the base constructor sets, and skip the initial hide.
        set.Trigger(
            Wrap(OffTrigger), [this] { OnSecondTrigger(); }, FirstUpdate::Deliver);
    }

private:
    void OnTrigger() override { Target->SetActive(true); }
    void OnSecondTrigger() { Target->SetActive(false); }
};
BACKLINE_MEMBERS(TriggerOnOffActivityBinding, Target, OffTrigger);

/// Raises `Action` whenever the bound number becomes `Filter`.
class TriggerIntFilterBinding : public PropertyBinding<int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    // The number held at binding does not count: with Filter 3, a source that already holds 3
    // raises nothing until it is set to 3 anew.
    TriggerIntFilterBinding() { SuppressFirstUpdate = true; }

    int Filter = 0;
    Event<> Action;

private:
    void PropertyUpdated(const int& value) override {
        if (value == Filter)
            Action.Invoke();
    }
};
BACKLINE_MEMBERS(TriggerIntFilterBinding, Filter, Action);

} // namespace backline
