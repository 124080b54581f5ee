#pragma once

#include "ui/viewmodels/ViewModelBase.h"
#include "ui/views/ViewBase.h"

/// Declares and registers a view that adds nothing to its base, in its view model's source file:
/// `BACKLINE_VIEW(BankView, View<BankViewModel>);`
#define BACKLINE_VIEW(Name, ...)                                                                                       \
    class Name final : public __VA_ARGS__ {                                                                            \
        BACKLINE_TYPE(__VA_ARGS__);                                                                                    \
    };                                                                                                                 \
    BACKLINE_MEMBERS(Name)

namespace backline {

/// A view that owns its view model: it makes one unless given one, enables it while active, and disposes it.
class OwningView : public ViewBase {
    BACKLINE_TYPE(ViewBase);

public:
    void Init() override;
    /// Plays the "Exit" animation, which ends by destroying the object; without one it destroys it at once.
    void Remove() override;

protected:
    virtual std::shared_ptr<ViewModelBase> CreateViewModel() const = 0;
    virtual void OnVisibilityChanged(bool) {}

    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindClosing();
    void Leave(const std::function<void(IView&)>& callback);

    bool _leaving = false;
};

template <class TSource>
class View : public OwningView {
public:
    /// Null before `Init`.
    std::shared_ptr<TSource> ViewModel() const { return std::static_pointer_cast<TSource>(DataContext()); }
    const TypeInfo* ViewModelType() const override { return &TSource::StaticTypeInfo(); }

protected:
    std::shared_ptr<ViewModelBase> CreateViewModel() const override { return MakeViewModel<TSource>(); }
};

template <class TSource>
using UiView = View<TSource>;

template <class TSource>
class SceneView : public View<TSource>, public ISceneView {};

} // namespace backline
