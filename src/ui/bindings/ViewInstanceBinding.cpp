/*
 * Keeps one instance of a template under its own object, matching the view model bound at the
 * moment. A change destroys the old instance before the next is made, and a null view model leaves
 * none.
 */
#include "platform/scene/Prefab.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/viewmodels/ViewModelBase.h"
#include "ui/views/ViewBase.h"

namespace backline {

/// Shows a nested view model with a template of its own, made anew for each view model.
class ViewInstanceBinding : public PropertyBinding<std::shared_ptr<ViewModelBase>> {
    BACKLINE_TYPE(PropertyBinding<std::shared_ptr<ViewModelBase>>);

public:
    void Check(ContentCheck& check) override {
        Base::Check(check);
        CheckItemTemplate(check, _itemTemplate);
    }

protected:
    void PropertyUpdated(const std::shared_ptr<ViewModelBase>& newViewModel) override {
        // The exchange stores the new view model and compares the old one with it, so the same
        // pointer again keeps the instance and its state.
        if (std::exchange(_viewModel, newViewModel) == newViewModel)
            return;
        if (_itemInstance)
            std::exchange(_itemInstance, nullptr)->Destroy();
        if (!_viewModel)
            return;
        _itemInstance = _itemTemplate->Instantiate(&Owner());
        _itemInstance->Name = "ItemView";
        auto& itemView = _itemInstance->Add<ItemView>();
        // Init comes last, when the item view already has its view model.
        itemView.SetDataContext(_viewModel);
        itemView.Init();
    }

private:
    std::shared_ptr<Prefab> _itemTemplate;
    std::shared_ptr<ViewModelBase> _viewModel;
    Handle<Object> _itemInstance;
};
BACKLINE_MEMBERS(ViewInstanceBinding, _itemTemplate);

} // namespace backline
