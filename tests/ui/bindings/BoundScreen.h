#pragma once

#include "model/contracts/ValueTypes.h"
#include "platform/scene/Prefab.h"
#include "support/Frames.h"
#include "ui/viewmodels/ViewModelBase.h"
#include "ui/views/ViewBase.h"

namespace backline {

class SampleItem : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    /// Filled by the refresh, so it shows only once the item has been enabled.
    StringProperty Option;

    void Set(int number) { _number = number; }

private:
    void Refresh(const UserReadGuard&) override { Option.Set(std::to_string(_number)); }

    int _number = 0;
};

class SampleScreen : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    IntProperty Number;
    FloatProperty Share;
    BoolProperty Flag;
    StringProperty Words;
    TriggerProperty Go;
    ObservableProperty<IntRange> Range;
    ObservableProperty<SliderIntRange> Steps;
    ObservableProperty<DelayedBool> Delayed;
    ObservableList<SampleItem> Items;
    int Reports = 0;

    void Report() { ++Reports; }
    void Fill(int count) { Items.Set(std::views::iota(0, count)); }
};

/// A canvas with one object, "Subject", whose bindings follow a `SampleScreen`.
struct BoundScreen {
    static std::shared_ptr<Prefab> Template(std::string_view components);
    explicit BoundScreen(std::string_view components);
    ~BoundScreen();

    template <class T>
    T& Get() const {
        return Subject->Require<T>();
    }
    /// The texts that are active on and below the subject, with a blank between them.
    std::string Texts() const;

    std::shared_ptr<SampleScreen> Model = MakeViewModel<SampleScreen>();
    Handle<Object> Subject;
};

} // namespace backline
