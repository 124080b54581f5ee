/*
 * Opens and closes the screens of three layers. Push makes a screen from its template as a child
 * of the layer's object, hands it the state and remembers it in Views; the callbacks set on it
 * lead back to the layer when it goes. Forms hide the one beneath and show it again on going back,
 * while popups and errors simply pile up. The closed events fire after Views has been updated, so
 * a listener that asks whether all are closed gets the new answer.
 */
#include "ui/navigation/ScreenLayers.h"

#include "platform/base/Log.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/scene/Resources.h"
#include "ui/popups/DialogPopupViewModel.h"

namespace backline {
namespace {

constexpr Logger Log{"Navigation"};

} // namespace

BACKLINE_MEMBERS(Forms, Shield);
BACKLINE_MEMBERS(Popups, Shield);
BACKLINE_MEMBERS(Errors, ErrorPrefab);

ViewBase* ScreenLayer::Push(const std::shared_ptr<Prefab>& prefab, std::string_view name, std::any state) {
    if (!prefab) {
        Log.Error("There is no template {}", name);
        return nullptr;
    }
    Object& screen = prefab->Instantiate(&Owner());
    auto* view = screen.Get<ViewBase>();
    if (!view) {
        Log.Error("The template {} has no view at its root", name);
        screen.Destroy();
        return nullptr;
    }
    // The template's root may come without a LayoutRect, so one is added where it is missing.
    screen.GetOrAdd<LayoutRect>().Stretch();
    if (Shield)
        Shield->Instantiate(&screen);
    view->SetRawState(std::move(state));
    Views.emplace_back(view);
    return view;
}

bool ScreenLayer::Forget(const IView& view) {
    // Handles whose view is already gone are swept out in the same pass.
    return std::erase_if(Views, [&](const auto& open) { return !open || open.Get() == &view; }) > 0;
}

bool ScreenLayer::DestroyAll() {
    // The list is emptied before the first Destroy, so a callback set off on the way finds the
    // layer already empty.
    const auto views = std::exchange(Views, {});
    for (const auto& view : views) {
        if (view)
            view->Owner().Destroy();
    }
    return !views.empty();
}

void Forms::Open(FormType formType, std::any state, bool withPrevious) {
    // Taken before Push, which appends the new form and would make it the last one.
    const Handle<ViewBase> previous = Views.empty() ? nullptr : Views.back();
    const auto name = fmt::format("Forms/{}", EnumName(formType));
    ViewBase* view = Push(Resources::TryLoad<Prefab>(name), name, std::move(state));
    if (!view)
        return;
    view->Owner().Layer = "UI";
    view->ClosedCallback = [this](IView&) { CloseAll(); };
    view->GoBackCallback = [this](IView& leaving) { GoBack(leaving); };
    // Reached only once the new form exists: a missing template leaves the previous form on show.
    if (previous && !withPrevious)
        previous->Hide();
    view->Show();
}

void Forms::GoBack(IView& view) {
    // Worked out before Forget shortens the list. With A, B and C open, C leaving shows B, but B
    // leaving from beneath C shows nothing, as C is still on top.
    const bool wasTop = !Views.empty() && Views.back().Get() == &view;
    if (!Forget(view))
        return;
    if (wasTop && !Views.empty())
        Views.back()->Show();
    FormClosedEvent.Invoke();
}

void Forms::CloseAll() {
    if (Views.empty())
        return;
    // Should Remove lead to ClosedCallback, the nested CloseAll finds no views and returns, so the
    // event fires once.
    for (const auto& view : std::exchange(Views, {})) {
        if (view)
            view->Remove();
    }
    FormClosedEvent.Invoke();
}

void Popups::Open(PopupType popupType, std::any state) {
    const auto name = fmt::format("Popups/{}", EnumName(popupType));
    // Going back and closing mean the same here, since popups hide nothing that would have to be
    // shown again.
    if (ViewBase* view = Push(Resources::TryLoad<Prefab>(name), name, std::move(state)))
        view->ClosedCallback = view->GoBackCallback = [this](IView& closed) { PopupClosed(closed); };
}

void Popups::CloseAll() {
    // One event for the whole layer, however many popups were open.
    if (DestroyAll())
        PopupClosedEvent.Invoke();
}

void Popups::PopupClosed(IView& view) {
    if (Forget(view))
        PopupClosedEvent.Invoke();
}

void Errors::Show(const std::string& content, DialogButtons activeButtons, DialogCallback callback, bool canBeClosed) {
    ErrorPopupState state{content, "Dbkx#649", activeButtons, std::move(callback), canBeClosed};
    // The template is a field of the layer, not looked up by name, so the text only serves the
    // log.
    if (ViewBase* view = Push(ErrorPrefab, "for errors", std::move(state)))
        view->ClosedCallback = view->GoBackCallback = [this](IView& closed) { ErrorClosed(closed); };
}

void Errors::CloseAll() {
    if (DestroyAll())
        ErrorClosedEvent.Invoke();
}

void Errors::ErrorClosed(IView& view) {
    if (Forget(view))
        ErrorClosedEvent.Invoke();
}

void Dialog::Show(const std::string& title, const std::string& content, DialogButtons activeButtons,
                  DialogCallback callback, bool canBeClosed) {
    _popups.Open(PopupType::DialogPopup,
                 DialogPopupState{title, content, activeButtons, std::move(callback), canBeClosed});
}

void Dialog::ShowLarge(const std::string& title, const std::string& content, DialogButtons activeButtons,
                       DialogCallback callback, bool canBeClosed) {
    _popups.Open(PopupType::DialogLargePopup,
                 DialogPopupState{title, content, activeButtons, std::move(callback), canBeClosed});
}

} // namespace backline
