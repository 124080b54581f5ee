#include "platform/canvas/Canvas.h"
#include "platform/scene/Scenes.h"

namespace backline {

/// Makes its object survive scene changes.
class DontDestroy : public Component {
    BACKLINE_TYPE(Component);

protected:
    void OnCreate() override { Owner().KeepAlive(); }
};
BACKLINE_MEMBERS(DontDestroy);

/// Puts its canvas above everything that is open when it starts, except the tutorial's blocker.
class SetMaxSortingOrder : public Component {
    BACKLINE_TYPE(Component);

protected:
    void Start() override {
        int highest = 0;
        for (const Canvas* canvas : Scenes::FindAll<Canvas>()) {
            if (canvas->Owner().Tag != "Tutorial_UI_Blocker")
                highest = std::max(highest, canvas->SortingOrder);
        }
        auto& own = Owner().Require<Canvas>();
        own.OverrideSorting = true;
        own.SortingOrder = highest + 1;
    }
};
BACKLINE_MEMBERS(SetMaxSortingOrder);

class SetCanvasSortingLayerOnStart : public Component {
    BACKLINE_TYPE(Component);

public:
    SortingLayer SortingLayerName = SortingLayer::Default;

protected:
    void Start() override { Owner().Require<Canvas>().SortingLayer = SortingLayerName; }
};
BACKLINE_MEMBERS(SetCanvasSortingLayerOnStart, SortingLayerName);

} // namespace backline
