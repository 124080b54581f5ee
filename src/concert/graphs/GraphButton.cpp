/*
 * Switches a performer's button between its looks and ties them to a bound selection mode. The
 * mode comes in through the binding, which calls one of the button's three look methods, and a
 * press goes out through a command.
 */
#include "concert/graphs/GraphButton.h"

#include "concert/graphs/PerformerButtonViewModel.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/render/Material.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

BACKLINE_MEMBERS(PlayerGraphButton, BumpsCount, BumpWidth, BumpHeightCoef, GraphMesh);
BACKLINE_MEMBERS(GraphButton, ButtonImage, Graph, GraphButtonEvent, PreviewModeEvent, TopSelectedMat, TopUnselectedMat,
                 TopResetSelectMat, SelectedImage, UnselectedImage, ResetSelectImage);

void GraphButton::Init(const SongCurve&, std::string performerId, int curveIndex) {
    _performerId = std::move(performerId);
    _curveIndex = curveIndex;
    // A button dealt again would otherwise keep the look of its last selection.
    ResetSelect();
}

void GraphButton::Show(const std::shared_ptr<Material>& material, const std::shared_ptr<Sprite>& sprite,
                       float alpha) const {
    Graph->SetMaterial(material);
    ButtonImage->SetSprite(sprite);
    // White leaves the sprite's own colours as they are, so the alpha alone dims it: 125 / 255, or
    // about 0.49, when passed over.
    ButtonImage->Color = Color::White().WithAlpha(alpha);
}

/// Its own path names the selection; `Pressed`, which the button's press is wired to, calls `PressedPath`.
class PerformerButtonSelectionBinding : public ComponentPropertyBinding<GraphButton, GraphButtonSelectionMode> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::string PressedPath;

    void Pressed() const { _pressed.Invoke(); }

    void Bind(BindingSet& set) override {
        set.Command(Wrap(PressedPath), _pressed);
        PropertyBinding::Bind(set);
    }

private:
    void PropertyUpdated(const GraphButtonSelectionMode& mode) override {
        switch (mode) {
        case GraphButtonSelectionMode::Clear:
            return Target().ResetSelect();
        case GraphButtonSelectionMode::Selected:
            return Target().Select();
        case GraphButtonSelectionMode::Unselected:
            return Target().Unselect();
        }
        // Each case returns, so a mode gets here only if it matches none of them.
        Throw(ExceptionType::OutOfRange, "accuracy");
    }

    Event<> _pressed;
};
BACKLINE_MEMBERS(PerformerButtonSelectionBinding, PressedPath, Pressed);

} // namespace backline
