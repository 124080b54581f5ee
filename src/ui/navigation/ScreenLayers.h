#pragma once

#include "model/contracts/Navigation.h"
#include "platform/scene/Prefab.h"
#include "ui/views/ViewBase.h"

namespace backline {

/// The views that are open on one layer of the persistent canvas, as children of its object, oldest first.
class ScreenLayer : public Component {
public:
    /// Laid over each screen as it opens.
    std::shared_ptr<Prefab> Shield;

protected:
    /// Null, with an error in the log, when the template is missing or has no view at its root.
    ViewBase* Push(const std::shared_ptr<Prefab>& prefab, std::string_view name, std::any state);
    /// False when the view was not open.
    bool Forget(const IView& view);
    /// False when none was open.
    bool DestroyAll();

    std::vector<Handle<ViewBase>> Views;
};

/// Full screens, as a stack. Going back uncovers the form beneath; closing one closes them all.
class Forms : public ScreenLayer, public IForms {
    BACKLINE_TYPE(ScreenLayer);

public:
    void Open(FormType formType, std::any state = {}) override { Open(formType, std::move(state), false); }
    void OpenWithPrevious(FormType formType, std::any state = {}) override { Open(formType, std::move(state), true); }
    void CloseAll() override;
    bool AllFormsClosed() const override { return Views.empty(); }

private:
    void Open(FormType formType, std::any state, bool withPrevious);
    void GoBack(IView& view);
};

class Popups : public ScreenLayer, public IPopups {
    BACKLINE_TYPE(ScreenLayer);

public:
    void Open(PopupType popupType, std::any state = {}) override;
    void CloseAll() override;
    bool AllPopupsClosed() const override { return Views.empty(); }

private:
    void PopupClosed(IView& view);
};

class Errors : public ScreenLayer, public IErrors {
    BACKLINE_TYPE(ScreenLayer);

public:
    std::shared_ptr<Prefab> ErrorPrefab;

    void Show(const std::string& content, DialogButtons activeButtons, DialogCallback callback = {},
              bool canBeClosed = true) override;
    void CloseAll() override;
    bool AllErrorsClosed() const override { return Views.empty(); }

private:
    void ErrorClosed(IView& view);
};

class Dialog : public IDialog {
public:
    explicit Dialog(IPopups& popups) : _popups(popups) {}

    void Show(const std::string& title, const std::string& content, DialogButtons activeButtons,
              DialogCallback callback = {}, bool canBeClosed = true) override;
    void ShowLarge(const std::string& title, const std::string& content, DialogButtons activeButtons,
                   DialogCallback callback = {}, bool canBeClosed = true) override;

private:
    IPopups& _popups;
};

} // namespace backline
