/*
 * Joins a view to its view model. Bindings wait in a queue until the view is initialised; they are
 * then built against the data context, before the view models are enabled. An item view tries to
 * initialise itself a frame after its start, which works once it has been given a context, and
 * `Present` puts another item into a view already in use.
 */
#include "ui/views/ViewBase.h"

#include "platform/canvas/LayoutRect.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

BACKLINE_MEMBERS(ViewBase, Hide, Show, Remove);
BACKLINE_MEMBERS(ItemView);

std::any ViewBase::RawState() const {
    const auto* holder = dynamic_cast<const IViewModelWithState*>(DataContext().get());
    return holder ? holder->RawState() : std::any();
}

void ViewBase::SetRawState(std::any state) {
    if (auto* holder = dynamic_cast<IViewModelWithState*>(DataContext().get()))
        holder->SetRawState(state);
    else
        CachedState = std::move(state);
}

void ViewBase::Present(std::shared_ptr<Reflected> item) {
    // Forgotten first, so that becoming active does not wake the last item.
    _viewModels.clear();
    SetDataContext(std::move(item));
    Show();
    if (_initialized)
        BindAndEnable();
    else
        Init();
}

void ViewBase::AddBinding(ViewBinding& binding) {
    _pendingBindings.emplace_back(binding);
    if (_initialized)
        BuildPending();
}

const Event<>& ViewBase::RectChanged() const {
    return Owner().Require<LayoutRect>().SizeChanged;
}

void ViewBase::BindAndEnable() {
    if (auto* viewModel = dynamic_cast<ViewModelBase*>(DataContext().get()))
        _viewModels = viewModel->WithNested();
    // Set before the queue is built, so that a binding added by another's `Bind` is built at once
    // instead of waiting for some later call.
    _initialized = true;
    BuildPending();
    EnableViewModels();
}

void ViewBase::EnableViewModels() {
    for (const auto& viewModel : _viewModels)
        viewModel->Enable();
}

void ViewBase::DisableViewModels() {
    for (const auto& viewModel : _viewModels)
        viewModel->Disable();
}

void ViewBase::BuildPending() {
    // The queue is emptied before the loop, since a `Bind` that adds a binding changes it.
    for (const auto& binding : std::exchange(_pendingBindings, {})) {
        if (!binding)
            continue;
        BindingSet set;
        binding->Bind(set);
        binding->Own(Build(set));
    }
}

std::string_view ItemView::DataContextClassName() const {
    return DataContext() ? DataContext()->GetTypeInfo().Name() : "";
}

void ItemView::Init() {
    if (!IsInitialized() && DataContext())
        BindAndEnable();
}

void ItemView::Start() {
    // Whoever made the item may still be about to give it a view model.
    if (!IsInitialized())
        Own(Scheduler::NextFrame([this] { Init(); }));
}

} // namespace backline
