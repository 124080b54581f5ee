#pragma once

#include "platform/binding/BindingContext.h"
#include "platform/scene/Component.h"

#include <any>

namespace backline {

class ViewBinding;
class ViewModelBase;

/// What navigation knows of a screen.
class IView {
public:
    virtual ~IView() = default;

    /// Set by the opener; run when the view model closes or goes back, before the view removes itself.
    std::function<void(IView&)> ClosedCallback;
    std::function<void(IView&)> GoBackCallback;

    virtual Object& SceneObject() const = 0;
    virtual std::any RawState() const = 0;
    /// Kept until the view has a view model.
    virtual void SetRawState(std::any state) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Remove() = 0;
};

/// Marks the view at a scene's root, which receives the scene's state.
class ISceneView {
public:
    virtual ~ISceneView() = default;
};

/// Holds a view model and the bindings of the objects below it.
class ViewBase : public Component, public IView {
    BACKLINE_TYPE(Component);

public:
    Object& SceneObject() const override { return Owner(); }
    std::any RawState() const override;
    void SetRawState(std::any state) override;
    void Hide() override { Owner().SetActive(false); }
    void Show() override { Owner().SetActive(true); }
    void Remove() override { Owner().Destroy(); }

    const std::shared_ptr<Reflected>& DataContext() const { return _context.DataContext(); }
    /// Existing bindings follow; the new view model is not enabled.
    void SetDataContext(std::shared_ptr<Reflected> viewModel) { _context.SetDataContext(std::move(viewModel)); }
    /// The class that paths are checked against; null when it is given from outside.
    virtual const TypeInfo* ViewModelType() const { return nullptr; }

    /// Builds the bindings and enables the view models, once.
    virtual void Init() = 0;
    /// For lists, which reuse their views: activates the object, and shows and enables an item in place of the last.
    void Present(std::shared_ptr<Reflected> item);
    /// Built at once if the view is initialised, otherwise when it is.
    void AddBinding(ViewBinding& binding);
    void ClearBindings() { _context.Clear(); }
    /// Raised after a layout pass that changed the size of its rectangle, which it must have.
    const Event<>& RectChanged() const;

protected:
    bool IsInitialized() const { return _initialized; }
    /// The part of `Init` that follows once the data context is known.
    void BindAndEnable();
    Subscription Build(const BindingSet& set) { return _context.Build(set); }
    void EnableViewModels();
    void DisableViewModels();
    void OnDestroy() override { ClearBindings(); }

    std::any CachedState;

private:
    void BuildPending();

    BindingContext _context;
    std::vector<Handle<ViewBinding>> _pendingBindings;
    std::vector<std::shared_ptr<ViewModelBase>> _viewModels;
    bool _initialized = false;
};

/// The view of a list item or a nested view model, which is always given from outside and never disposed by it.
class ItemView : public ViewBase {
    BACKLINE_TYPE(ViewBase);

public:
    std::string_view DataContextClassName() const;
    /// Does nothing until there is a data context.
    void Init() override;

protected:
    void Start() override;
};

} // namespace backline
