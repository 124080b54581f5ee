/*
 * Carries a view from binding to destruction together with the view model it owns. Init settles
 * the view model, hands it the opener's state and binds it; enabling and disabling the view then
 * does the same to the view models. A raised closing flag leads through Leave to Remove, and
 * destruction disposes the view model.
 */
#include "ui/views/View.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"

#include "platform/animation/Animator.h"

namespace backline {

BACKLINE_MEMBERS(OwningView);

void OwningView::Init() {
    if (IsInitialized())
        return;
    const std::shared_ptr<Reflected> viewModel = DataContext() ? DataContext() : CreateViewModel();
    // Checked here because ViewModel() casts without a check.
    if (!viewModel->GetTypeInfo().Is(*ViewModelType()))
        Throw(ExceptionType::InvalidCast, "{} cannot show a {}", GetTypeInfo().Name(), viewModel->GetTypeInfo().Name());
    // The state must be in place before BindAndEnable, as Initialize may read it.
    if (auto* holder = dynamic_cast<IViewModelWithState*>(viewModel.get()))
        holder->SetRawState(std::exchange(CachedState, {}));

    SetDataContext(viewModel);
    // Other view models lack the two closing flags.
    if (ViewModelType()->Is(UiViewModel::StaticTypeInfo()))
        BindClosing();
    BindAndEnable();
}

void OwningView::Remove() {
    // Raised before the animation starts, so that OnDisable can tell a departure from a mere
    // hiding.
    _leaving = true;
    auto* animator = Get<Animator>();
    if (animator && animator->IsActiveAndEnabled() && animator->Controller() &&
        animator->Controller()->HasTrigger("Exit"))
        animator->SetTrigger("Exit");
    else
        Owner().Destroy();
}

void OwningView::OnEnable() {
    OnVisibilityChanged(true);
    EnableViewModels();
}

void OwningView::OnDisable() {
    OnVisibilityChanged(false);
    DisableViewModels();
    // An exit animation that is cut short would never reach the state that destroys the object.
    if (_leaving)
        Owner().Destroy();
}

void OwningView::OnDestroy() {
    if (auto* viewModel = dynamic_cast<IViewModel*>(DataContext().get()))
        viewModel->Dispose();
    Base::OnDestroy();
}

void OwningView::BindClosing() {
    BindingSet set;
    set.OneWay<bool>("ShouldClose", [this](bool shouldClose) {
        if (shouldClose)
            Leave(ClosedCallback);
    });
    set.OneWay<bool>("ShouldGoBack", [this](bool shouldGoBack) {
        if (shouldGoBack)
            Leave(GoBackCallback);
    });
    Own(Build(set));
}

// The callback comes first, while the view is still whole.
void OwningView::Leave(const std::function<void(IView&)>& callback) {
    if (callback)
        callback(*this);
    Remove();
}

} // namespace backline
