#pragma once

#include <memory>

namespace backline {

class IViewModel;
class Object;
class ViewBase;

class IItemsProvider {
public:
    virtual ~IItemsProvider() = default;
    /// Null beyond either end of the data.
    virtual std::shared_ptr<IViewModel> GetItemByIndex(int index) const = 0;
};

class IWidgetsProvider {
public:
    virtual ~IWidgetsProvider() = default;
    /// A view below `rootNode` that can show items of this one's class.
    virtual ViewBase& GetNewWidget(const IViewModel& item, Object& rootNode) = 0;
    /// Disposes of it for good.
    virtual void ReturnWidget(ViewBase& widget) = 0;
};

} // namespace backline
