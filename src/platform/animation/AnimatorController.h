#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/StateBehaviour.h"

namespace backline {

/// A state machine of clips, shared by the animators that run it. Its parameters are those that its transitions name.
/// docs/animation.md shows the XML.
class AnimatorController : public Asset {
    BACKLINE_TYPE(Asset);

public:
    struct Transition {
        Markup Destination;
        std::size_t To = 0;
        std::string Trigger;
        /// Bools, and the values that they must have.
        std::vector<std::pair<std::string, bool>> Conditions;
        /// The normalized time from which it may be taken.
        float After = 0;
    };

    struct State {
        std::string Name;
        AnimationClip Clip;
        std::vector<Transition> Transitions;
        std::vector<Markup> Behaviours;
    };

    /// Runs beside the other layers, from its first state.
    struct Layer {
        std::vector<State> States;
        std::vector<Transition> FromAnyState;
    };

    std::vector<Layer> Layers;

    bool HasTrigger(std::string_view name) const;
    bool HasBool(std::string_view name) const;
    /// Throws Content.
    static std::unique_ptr<StateBehaviour> MakeBehaviour(const FieldContext& context, const Markup& markup);

    void Read(const FieldContext& context, const Markup& markup) override;

private:
    void ReadState(const FieldContext& context, const Markup& markup, Layer& layer);
    Transition ReadTransition(const Markup& markup, const Markup& destination);

    std::vector<std::string> _triggers;
    std::vector<std::string> _bools;
};

} // namespace backline
