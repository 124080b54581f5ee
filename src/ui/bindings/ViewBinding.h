#pragma once

#include "platform/binding/BindingSet.h"
#include "platform/scene/Component.h"

namespace backline {

class Prefab;
class ViewBase;

/// Prefixes the paths of the bindings on and below its object.
class MasterPath : public Component {
    BACKLINE_TYPE(Component);

public:
    std::string Path;
};

/// Lets the bindings on and below its object reach past the nearest views.
class SkipPath : public Component {
    BACKLINE_TYPE(Component);

public:
    int SkipCount = 1;
};

/// Ties something on its object to a member of the nearest view's view model. It registers when it starts, so one on an
/// inactive object waits until that is first shown. Without a path it does nothing.
class ViewBinding : public Component {
    BACKLINE_TYPE(Component);

public:
    std::string Path;

    /// Describes its bindings. The content build calls this too, without `OnCreate` having run, so it must look up
    /// what it needs itself.
    virtual void Bind(BindingSet&) {}
    void Check(ContentCheck& check) override;

protected:
    std::string WrappedPath() const { return Wrap(Path); }
    /// Any path, with the master paths before it.
    std::string Wrap(std::string_view path) const;
    /// Checks the template that shows the bound list's items, or the bound view model itself.
    void CheckItemTemplate(ContentCheck& check, const std::shared_ptr<Prefab>& itemTemplate) const;

    /// The class that the content build checks its paths against; null when that is not known.
    const TypeInfo* CheckedType(const ContentCheck& check) const;

    void Start() override;

private:
    struct Route {
        ViewBase* View = nullptr;
        std::string Prefix;
    };

    Route FindView() const;
};

/// A binding from the view model to the view.
class OneWayBinding : public ViewBinding {
    BACKLINE_TYPE(ViewBinding);

public:
    /// Skips the value that the source holds when it is bound.
    bool SuppressFirstUpdate = false;

protected:
    FirstUpdate First() const { return SuppressFirstUpdate ? FirstUpdate::Suppress : FirstUpdate::Deliver; }
};

template <class T>
class PropertyBinding : public OneWayBinding {
public:
    void Bind(BindingSet& set) override {
        set.OneWay<T>(
            WrappedPath(), [this](const T& value) { PropertyUpdated(value); }, First());
    }

protected:
    virtual void PropertyUpdated(const T& newValue) = 0;
};

using BooleanBinding = PropertyBinding<bool>;

class TriggerBinding : public OneWayBinding {
public:
    TriggerBinding() { SuppressFirstUpdate = true; }

    void Bind(BindingSet& set) override;

protected:
    virtual void OnTrigger() = 0;
};

/// A binding that drives another component of its own object. The content build fails when there is none.
template <class Binding, class TComponent>
class TargetedBinding : public Binding {
public:
    void Check(ContentCheck& check) override {
        Target();
        Binding::Check(check);
    }

protected:
    TComponent& Target() {
        if (!_target)
            _target = this->Owner().template Require<TComponent>();
        return *_target;
    }

private:
    Handle<TComponent> _target;
};

template <class TComponent, class TProperty>
using ComponentPropertyBinding = TargetedBinding<PropertyBinding<TProperty>, TComponent>;

template <class TComponent>
using ComponentTriggerBinding = TargetedBinding<TriggerBinding, TComponent>;

} // namespace backline
