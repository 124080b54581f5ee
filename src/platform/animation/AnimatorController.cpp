/*
 * Builds layered state machines from markup. Read hands the states of each layer to ReadState,
 * which gathers clips, behaviours and transitions; ReadTransition records along the way the
 * trigger and bool names that the Has queries look up. Transitions first hold their destination as
 * markup, and Link turns the names into indices once the states have been read.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/base/Ranges.h"

namespace backline {
namespace {

/// Every layer has this empty state without declaring it.
constexpr std::string_view EndState = "End";

void Link(AnimatorController::Layer& layer) {
    using State = AnimatorController::State;
    // The added state goes last, so that a layer starts in it only if it declares no state. This
    // must precede the lookups, since a transition may lead to it.
    if (!Contains(layer.States, EndState, &State::Name))
        layer.States.push_back({.Name = std::string(EndState)});

    const auto link = [&](AnimatorController::Transition& transition) {
        const Markup& name = transition.Destination;
        transition.To = std::ranges::find(layer.States, name.Text, &State::Name) - layer.States.begin();
        if (transition.To == layer.States.size())
            name.Fail(fmt::format("there is no state \"{}\"", name.Text));
    };
    std::ranges::for_each(layer.FromAnyState, link);
    for (State& state : layer.States)
        std::ranges::for_each(state.Transitions, link);
}

} // namespace

BACKLINE_MEMBERS(AnimatorController);

bool AnimatorController::HasTrigger(std::string_view name) const {
    return Contains(_triggers, name);
}

bool AnimatorController::HasBool(std::string_view name) const {
    return Contains(_bools, name);
}

std::unique_ptr<StateBehaviour> AnimatorController::MakeBehaviour(const FieldContext& context, const Markup& markup) {
    const TypeInfo* type = TypeInfo::Named(markup.Name);
    // The type test is what makes the static_cast below valid. Fail throws, so `made` is not null
    // after it.
    auto made = type && type->Is(StateBehaviour::StaticTypeInfo()) ? type->Create() : nullptr;
    if (!made)
        markup.Fail(fmt::format("a state has no {}, and that is no state behaviour", markup.Name));
    ReadMembers(*made, context, markup);
    return std::unique_ptr<StateBehaviour>(static_cast<StateBehaviour*>(made.release()));
}

void AnimatorController::Read(const FieldContext& context, const Markup& markup) {
    for (const Markup& child : markup.Children) {
        if (child.Name == "Layer") {
            Layer& layer = Layers.emplace_back();
            for (const Markup& state : child.Children)
                ReadState(context, state, layer);
        } else {
            // A state outside a Layer element joins the first layer, which is created if need be.
            ReadState(context, child, Layers.empty() ? Layers.emplace_back() : Layers.front());
        }
    }
    // Linking waits until here so that a transition can name a state declared further down.
    std::ranges::for_each(Layers, Link);
}

void AnimatorController::ReadState(const FieldContext& context, const Markup& markup, Layer& layer) {
    if (markup.Name != "State")
        markup.Fail(fmt::format("expected a State, not {}", markup.Name));
    const Markup& name = markup.Require("name");
    if (Contains(layer.States, name.Text, &State::Name))
        name.Fail(fmt::format("there are two states \"{}\"", name.Text));
    State& state = layer.States.emplace_back();
    state.Name = name.Text;

    for (const Markup& child : markup.Children) {
        if (child.Name == "Go") {
            Transition& transition = state.Transitions.emplace_back(ReadTransition(child, child.Require("to")));
            // ReadTransition has used these three already. They are listed again so that
            // RefuseUnknown accepts them; only `After` is kept.
            std::string read;
            FieldMap(context, child)("to", read)("on", read)("when", read)("after", transition.After).RefuseUnknown();
        } else if (child.Name == "name" || child.Name == "on" || child.Name == "when" || child.Name == "next") {
            continue;
        } else if (!state.Clip.ReadChild(context, child)) {
            // Kept as markup because the controller is shared and the behaviours are not.
            state.Behaviours.push_back(child);
        }
    }
    // Leads on after one full pass, without a trigger or condition, and stands behind the Go
    // transitions in the list.
    if (const Markup* next = markup.Find("next"))
        state.Transitions.push_back({.Destination = *next, .After = 1});
    // Here the state is the destination, so its own name is passed as the target.
    if (markup.Find("on") || markup.Find("when"))
        layer.FromAnyState.push_back(ReadTransition(markup, name));
}

AnimatorController::Transition AnimatorController::ReadTransition(const Markup& markup, const Markup& destination) {
    Transition transition{.Destination = destination, .Trigger = std::string(markup.TextOf("on"))};
    if (!transition.Trigger.empty())
        _triggers.push_back(transition.Trigger);
    for (const auto condition : Split(markup.TextOf("when"), " ,")) {
        // "!Open" loses one character and requires Open to be false; "Open" loses none and
        // requires true.
        const bool negated = condition.starts_with('!');
        transition.Conditions.emplace_back(_bools.emplace_back(condition.substr(negated)), !negated);
    }
    return transition;
}

} // namespace backline
