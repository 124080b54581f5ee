/*
 * Fills a popup with one button for each entry of a small command table. At initialization every
 * entry becomes an item that holds a name and a callback, and a click on the item runs the
 * callback, which calls the popup's member function. A new command therefore needs a member
 * function and a line in the table, and nothing else.
 */
#include "core/observable/ObservableList.h"
#include "model/contracts/Navigation.h"
#include "platform/base/Log.h"
#include "ui/viewmodels/ViewModelBase.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"DevPopupViewModel"};

} // namespace

class DevPopupActionItemViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty Name;

    // The callback must hold a function, since calling an empty one throws at the click.
    DevPopupActionItemViewModel(std::string_view name, std::function<void()> callback)
        : _callback(std::move(callback)) {
        Name.Set(std::string(name));
    }

    void Clicked() const { _callback(); }

private:
    std::function<void()> _callback;
};
BACKLINE_MEMBERS(DevPopupActionItemViewModel, Name, Clicked);
BACKLINE_VIEW(DevPopupActionItemView, ItemView);

/// The hub's developer commands, a button for each.
class DevPopupViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<DevPopupActionItemViewModel> Actions;

private:
    /// Marks an operation as one that gets a button.
    struct ViewCommandAttribute {
        std::string_view Name;
        void (DevPopupViewModel::*Run)();
    };

    void Initialize(const UserReadGuard&) override {
        // Static because the callbacks keep references to the entries, and they run long after
        // this method has returned.
        static constexpr ViewCommandAttribute Commands[] = {{"ShowTestPopup", &DevPopupViewModel::ShowTestPopup}};

        Title.SetLocalized("Dev popup");
        std::vector<std::shared_ptr<DevPopupActionItemViewModel>> items;
        for (const auto& command : Commands) {
            // Captures the entry by reference and the popup by pointer; the member pointer is only
            // resolved to a call at the click.
            const auto run = Guard([this, &command] { (this->*command.Run)(); });
            items.push_back(MakeViewModel<DevPopupActionItemViewModel>(command.Name, run));
        }
        Actions.Set(items);
    }

    void ShowTestPopup() {
        // The answer's callback captures nothing of the popup, so it stays valid after the Close
        // below.
        Resolve<IDialog>().Show("Agreement", "Do you agree to click YES or NO button?",
                                DialogButtons::OK | DialogButtons::Yes | DialogButtons::No,
                                [](DialogButtons button) { Log.Info("Button clicked: {}", EnumName(button)); });
        Close();
    }
};
BACKLINE_MEMBERS(DevPopupViewModel, Actions);
BACKLINE_VIEW(DevPopupView, View<DevPopupViewModel>);

} // namespace backline
