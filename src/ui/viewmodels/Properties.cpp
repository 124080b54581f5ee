/*
 * Holds the shared instantiations of the common property types and the lookup of localized text.
 */
#include "ui/viewmodels/Properties.h"

#include "core/localization/ILocalizer.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

template class ObservableProperty<bool>;
template class ObservableProperty<int>;
template class ObservableProperty<float>;
template class ObservableProperty<std::string>;

std::string Localize(std::string_view key) {
    return Resolve<ILocalizer>().Get(key);
}

// An empty lookup counts as no key, so a key whose text is empty shows the key itself.
void StringProperty::SetLocalizedOrTitle(std::string_view keyOrTitle) {
    std::string text = Localize(keyOrTitle);
    Set(text.empty() ? std::string(keyOrTitle) : std::move(text));
}

} // namespace backline
