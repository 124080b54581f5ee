#pragma once

#include "model/user/ObservableProperties.h"

namespace backline {

/// The marketing counter that the hub shows.
class TreeCounterReadWrapper : public ObservableProperties<WholeArea> {
public:
    int TreeCount = 0;
};

class TreeCounterWrapper : public TreeCounterReadWrapper {
public:
    using ObservableProperties::NotifyAboutChanges;
};

} // namespace backline
