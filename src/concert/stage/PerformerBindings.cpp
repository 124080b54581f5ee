/*
 * Puts performers on screen and connects bound values to their animation. Spawning instantiates a
 * common template, lets the caller configure it and then gives it a view model; the bound id makes
 * the template load the matching graphics, with a placeholder standing in meanwhile. The graphics
 * hand their animator controller to the template's own animator, which drives them from then on.
 * The smaller bindings play or clear one animation layer and pass on the pause flag.
 */
#include "concert/stage/PerformerBindings.h"

#include "concert/stage/PerformerAnimations.h"
#include "core/content/AssetBundlesManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "ui/views/ViewBase.h"

namespace backline {
namespace {

constexpr Logger Log{"PerformerPrefabBinding"};

} // namespace

BACKLINE_MEMBERS(PerformerPrefabBinding, SortingLayerName, Placeholder, UseUI, Loaded);
BACKLINE_MEMBERS(PerformerTemplateBinding, SortingLayerOverride, UseUi);
BACKLINE_MEMBERS(ActivateSkeletalAnimationBinding, AnimationName, LayerIndex);
BACKLINE_MEMBERS(PerformerAnimationsBinding, _component);

Object& PerformerPrefabBinding::Spawn(Object* parent, const std::shared_ptr<PerformerViewModel>& performer,
                                      const std::function<void(PerformerPrefabBinding&)>& prepare) {
    return Resources::Load<Prefab>(BaseTemplate)->Instantiate(parent, [&](Object& root) {
        // The settings have to be in place before the data context arrives, since the id bound
        // through it starts the load, and UseUI is part of the name that is loaded.
        prepare(root.Require<PerformerPrefabBinding>());
        root.Require<ViewBase>().SetDataContext(performer);
    });
}

void PerformerPrefabBinding::PropertyUpdated(const int& performerId) {
    // A changed id drops the old graphics at once and brings the placeholder back until the new
    // ones are there.
    if (_graphics)
        _graphics->Destroy();
    ShowPlaceholder(true);

    // Performer 12 loads "performer12", or "performer12_ui" with UseUI.
    const std::string name = fmt::format("performer{}{}", performerId, UseUI ? "_ui" : "");
    _load = AssetBundlesManager::Load<Prefab>(name, Guard([this, name](const std::shared_ptr<Prefab>& graphics) {
                                                  // When the load fails, the placeholder stays up, as
                                                  // only ShowGraphics hides it.
                                                  if (graphics)
                                                      ShowGraphics(*graphics);
                                                  else
                                                      Log.Error("Could not load the performer's graphics: {}", name);
                                                  Loaded.Invoke();
                                              }));
}

void PerformerPrefabBinding::ShowGraphics(const Prefab& graphics) {
    _graphics = graphics.Instantiate(&Owner());

    // The template's bindings set their parameters on the animator beside them.
    auto& animator = Owner().Require<Animator>();
    // The graphics may bring an animator of their own. Its controller moves to the template's
    // animator and the component goes, so that a single animator is left to receive the
    // parameters.
    if (auto* brought = _graphics->Get<Animator>()) {
        animator.SetController(brought->Controller());
        brought->DestroyComponent();
    }
    // The flag is set once the controller is in place and before the animator is enabled, so the
    // first state can already depend on it.
    animator.SetBool("IsUI", UseUI);
    animator.SetEnabled(true);

    for (const auto& component : _graphics->Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && SortingLayerName)
            renderer->SortingLayer = *SortingLayerName;
    }
    ShowPlaceholder(false);
}

void PerformerPrefabBinding::ShowPlaceholder(bool isShown) const {
    if (Placeholder)
        Placeholder->SetActive(isShown);
}

void PerformerTemplateBinding::PropertyUpdated(const PerformerPtr& performer) {
    // Null leaves the performer shown so far in place.
    if (!performer)
        return;
    // The template is spawned as a child, so clearing the children removes the previous performer.
    Owner().DestroyChildren();
    const auto viewModel = MakeViewModel<PerformerViewModel>();
    viewModel->Set({PerformerUsageType::Menu, performer});
    PerformerPrefabBinding::Spawn(&Owner(), viewModel, [this](PerformerPrefabBinding& binding) {
        binding.SortingLayerName = SortingLayerOverride;
        binding.UseUI = UseUi;
        // Objects without a layer of their own take the one above them.
        if (UseUi)
            binding.Owner().Layer = "UI";
    });
}

void ActivateSkeletalAnimationBinding::PropertyUpdated(const bool& isActive) {
    auto* animations = Get<PerformerAnimations>();
    if (!animations)
        return;
    // Turning the flag off empties the layer whatever it plays; turning it on does nothing if no
    // state is mapped to the animation.
    if (!isActive)
        animations->ClearLayer(LayerIndex);
    else if (const SkeletonClip* animation = animations->FindMappedAnimation(AnimationName))
        animations->PlayNewAnimation(*animation, LayerIndex, true);
}

void PerformerAnimationsBinding::PropertyUpdated(const bool& isPaused) {
    if (_component)
        _component->SetPaused(isPaused);
}

} // namespace backline
