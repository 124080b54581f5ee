#pragma once

#include "concert/stage/PerformerViewModel.h"
#include "platform/render/Renderer.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

class PerformerAnimations;

/// On the root of the base template: loads the graphics of the performer whose id is bound.
class PerformerPrefabBinding : public PropertyBinding<int> {
    BACKLINE_TYPE(PropertyBinding<int>);

public:
    static constexpr std::string_view BaseTemplate = "Prefabs/Performance/PerformerTemplate/performerBaseTemplate";

    /// Without one, the graphics keep their own.
    std::optional<SortingLayer> SortingLayerName;
    /// Shown until the graphics are there.
    Handle<Object> Placeholder;
    bool UseUI = false;
    /// Also raised when the graphics are missing, so that nobody waits for them for ever.
    Event<> Loaded;

    /// Makes the base template for a performer. `prepare` runs before the graphics are asked for.
    static Object& Spawn(Object* parent, const std::shared_ptr<PerformerViewModel>& performer,
                         const std::function<void(PerformerPrefabBinding&)>& prepare);

private:
    void PropertyUpdated(const int& performerId) override;
    void ShowGraphics(const Prefab& graphics);
    void ShowPlaceholder(bool isShown) const;

    Handle<Object> _graphics;
    Subscription _load;
};

/// Shows the bound performer, animated, on a screen.
class PerformerTemplateBinding : public PropertyBinding<PerformerPtr> {
    BACKLINE_TYPE(PropertyBinding<PerformerPtr>);

public:
    std::optional<SortingLayer> SortingLayerOverride;
    bool UseUi = false;

private:
    void PropertyUpdated(const PerformerPtr& performer) override;
};

/// Plays an animation on a layer while the bound flag is true.
class ActivateSkeletalAnimationBinding : public PropertyBinding<bool> {
    BACKLINE_TYPE(PropertyBinding<bool>);

public:
    std::string AnimationName;
    int LayerIndex = 0;

private:
    void PropertyUpdated(const bool& isActive) override;
};

/// Slows a performer down while the bound flag is true.
class PerformerAnimationsBinding : public PropertyBinding<bool> {
    BACKLINE_TYPE(PropertyBinding<bool>);

private:
    void PropertyUpdated(const bool& isPaused) override;

    Handle<PerformerAnimations> _component;
};

} // namespace backline
