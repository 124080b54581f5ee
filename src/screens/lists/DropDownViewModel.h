#pragma once

#include "ui/viewmodels/ViewModelBase.h"

namespace backline {

class DropDownValueViewModel : public ViewModelBase {
    BACKLINE_TYPE(ViewModelBase);

public:
    StringProperty Option;

    void Set(const std::string& text) { Option.Set(text); }
};

/// A choice among localized texts. The view writes the player's choice into `SelectedIndex`.
class DropDownViewModel : public UiViewModel {
    BACKLINE_TYPE(UiViewModel);

public:
    ObservableList<DropDownValueViewModel> DropDownOptions;
    IntProperty SelectedIndex;

    /// Keeps the selected index.
    void Init(std::span<const std::string_view> keys);
};

} // namespace backline
