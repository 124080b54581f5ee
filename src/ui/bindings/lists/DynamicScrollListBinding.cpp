#include "ui/bindings/lists/ListBinding.h"
#include "ui/scroll/DynamicScrollList.h"

namespace backline {
namespace {

class ItemProvider final : public IWidgetsProvider {
public:
    explicit ItemProvider(std::shared_ptr<Prefab> itemTemplate) : _itemTemplate(std::move(itemTemplate)) {}

    ViewBase& GetNewWidget(const IViewModel&, Object& rootNode) override {
        return MakeItemView(*_itemTemplate, rootNode);
    }
    void ReturnWidget(ViewBase& widget) override { DiscardItemView(widget); }

private:
    std::shared_ptr<Prefab> _itemTemplate;
};

} // namespace

/// Feeds a list to the scroll list of its object, which starts over at every addition. Other changes show only as the
/// player scrolls.
class DynamicScrollListBinding : public TargetedBinding<ItemsBinding, DynamicScrollList>, public IItemsProvider {
    BACKLINE_TYPE(ItemsBinding);

public:
    std::shared_ptr<IViewModel> GetItemByIndex(int index) const override { return Items().At(index); }

private:
    void OnItemsChanged() override {
        Target().Init(*this, std::make_shared<ItemProvider>(ItemTemplate));
        Target().RefreshAll();
    }

    void OnCollectionChanged(const CollectionChange& change) override {
        if (change.Action == CollectionChange::Kind::Add)
            OnItemsChanged();
    }

    void OnDestroy() override {
        if (auto* list = Get<DynamicScrollList>())
            list->Shutdown();
    }
};
BACKLINE_MEMBERS(DynamicScrollListBinding);

} // namespace backline
