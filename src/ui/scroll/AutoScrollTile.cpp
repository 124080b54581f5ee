#include "platform/animation/Tween.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/scene/ContentCheck.h"

namespace backline {

/// Moves a tiled picture by one tile, again and again, which looks endless.
class AutoScrollTile : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<LayoutRect> TileObject;
    /// Seconds for one tile.
    float ScrollSpeed = 1;
    glm::vec2 TileSize{0};
    glm::vec2 Direction{1, 0};

    void Check(ContentCheck& check) override {
        if (!TileObject)
            check.Fail("AutoScrollTile needs a TileObject");
    }

private:
    void Start() override {
        const glm::vec2 from = TileObject->AnchoredPosition();
        const auto move = [this](glm::vec2 position) { TileObject->SetAnchoredPosition(position); };
        _scrolling.To(from, from + TileSize * Direction, ScrollSpeed, move, Ease::Linear).Loop();
    }

    Tween _scrolling;
};
BACKLINE_MEMBERS(AutoScrollTile, TileObject, ScrollSpeed, TileSize, Direction);

} // namespace backline
