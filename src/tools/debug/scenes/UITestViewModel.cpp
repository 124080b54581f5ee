/*
 * Feeds a test screen with values for the bindings to show and change. UITestViewModel fills its
 * properties in Initialize; while it is enabled, changes of the slider, the text field and the
 * checkbox go to the console. Its list is set from a thousand number strings, and
 * TestItemListViewModel::Set turns one such title into a row with random text. The log
 * subscriptions share one Lifetime, filled on enabling and cleared on disabling.
 */
#include "core/observable/ObservableList.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "ui/viewmodels/ViewModelBase.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"TestItemListViewModel"};
constexpr int ItemCount = 1000;

/// Both lengths are included.
std::string RandomString(int minLength, int maxLength) {
    constexpr std::string_view AllowedChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#@$^*()\n";
    Random& random = Random::Shared();
    // Range leaves out its upper end, hence the + 1: for 32 and 1024 it gets 32 and 1025, and 1024
    // can still come up.
    std::string text(random.Range(minLength, maxLength + 1), ' ');
    std::ranges::generate(text, [&] { return AllowedChars[random.Range(0, int{AllowedChars.size()})]; });
    return text;
}

} // namespace

class TestItemListViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Sender;
    StringProperty Message;
    StringProperty Stamp;

    void Set(const std::string& title) {
        Title.Set(title);
        Sender.Set("Ann");
        // The allowed characters include a newline, so messages differ in their number of lines as
        // well as in length.
        Message.Set(RandomString(32, 1024));
        Stamp.Set("1111111111");
    }

    void Click() const { Log.Info("Test item clicked"); }
};
BACKLINE_MEMBERS(TestItemListViewModel, Sender, Message, Stamp, Click);
BACKLINE_VIEW(TestItemListView, ItemView);

/// Exercises the bindings: three controls that log their changes, and a very long list.
class UITestViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    FloatProperty Progress;
    IntProperty ProgressMin;
    IntProperty ProgressMax;
    StringProperty Input;
    StringProperty PlaceholderText;
    BoolProperty IsChecked;
    ObservableList<TestItemListViewModel> Items;

    void Submit() const {}

private:
    void Initialize(const UserReadGuard&) override {
        // The range comes first, or the slider would clamp the value and write that back.
        ProgressMin.Set(-50);
        ProgressMax.Set(50);
        Progress.Set(3);
        PlaceholderText.Set("Test placeholder from view model...");
        IsChecked.Set(false);
        Items.Set(std::views::iota(0, ItemCount) | std::views::transform([](int i) { return std::to_string(i); }));
    }

    void OnEnable() override {
        LogChanges(Progress, "Slider value changed: {0}");
        LogChanges(Input, "Input value changed: {0}");
        LogChanges(IsChecked, "Checkbox value changed: {0}");
    }

    // Otherwise a second OnEnable would add a second set of handlers, and each change would be
    // logged twice.
    void OnDisable() override { _logging.Clear(); }

    template <class T>
    void LogChanges(const ObservableProperty<T>& property, std::string_view format) {
        // The handler holds a reference to the property and a mere view of the format, so both
        // must outlive the subscription: the properties are members, the formats literals.
        _logging += property.ValueChanged.Subscribe(
            [&property, format] { Console::Write(LogLevel::Info, Format(format, property.Value())); });
    }

    Lifetime _logging;
};
BACKLINE_MEMBERS(UITestViewModel, Progress, ProgressMin, ProgressMax, Input, PlaceholderText, IsChecked, Items, Submit);
BACKLINE_VIEW(UITestView, View<UITestViewModel>);

} // namespace backline
