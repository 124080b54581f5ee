#pragma once

#include "ui/scroll/ScrollNavigation.h"
#include "ui/scroll/Scroller.h"
#include "ui/scroll/WidgetsViewport.h"

namespace backline {

/// A list of any length that costs one screenful: only the items that overlap the viewport have widgets. It adds its
/// `Scroller` and `ScrollNavigation` itself. A widget is measured once, when it is placed.
class DynamicScrollList : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Starts over from the first item. The items provider must last until `Shutdown`.
    void Init(const IItemsProvider& itemsProvider, std::shared_ptr<IWidgetsProvider> widgetsProvider);
    /// Fills what room there is at either end.
    void RefreshAll();
    /// For whoever has changed the size of a widget that shows.
    void ItemRectChanged();
    void CenterOnIndex(int index, bool immediate);
    /// `CenterOnIndex` with its animation, for wiring.
    void ScrollToIndex(int index) { CenterOnIndex(index, false); }
    void Shutdown();

private:
    void LateUpdate() override;
    void OnDestroy() override { Shutdown(); }
    void EnsureNodes();
    void Listen();
    void Scroll(float delta, bool immediateEdge);
    void RefreshViewport(ItemsEdge exposed, bool immediateEdge);

    /// By default the own object, which then clips.
    Handle<LayoutRect> _viewportNode;
    /// A child of the viewport; made when none is named.
    Handle<LayoutRect> _contentNode;
    WidgetsAlignment _alignment = WidgetsAlignment::Left;
    float _spacing = 0;
    float _speedCoef = 15;
    float _inertiaCoef = 3;
    float _elasticityCoef = 0.5f;

    Handle<Scroller> _scroller;
    Handle<ScrollNavigation> _scrollNavigation;
    std::optional<WidgetsViewport> _widgets;
    glm::vec2 _filledSize{0};
    Lifetime _handlers;
};

} // namespace backline
