#include "concert/graphs/PerformanceGraphMesh.h"
#include "concert/graphs/PerformerButtonViewModel.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/render/Material.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Sets up the small graph of a button, which changes at once.
class PlayerGraphButton : public Component {
    BACKLINE_TYPE(Component);

public:
    int BumpsCount = 4;
    float BumpWidth = 2;
    float BumpHeightCoef = 0.5f;
    Handle<PerformanceGraphMesh> GraphMesh;

    void SetMaterial(std::shared_ptr<Material> material) const { GraphMesh->SetMaterial(std::move(material)); }

private:
    void OnCreate() override { GraphMesh->Init(BumpsCount, BumpWidth, BumpHeightCoef, 0, 0, false); }
};
BACKLINE_MEMBERS(PlayerGraphButton, BumpsCount, BumpWidth, BumpHeightCoef, GraphMesh);

/// The three looks of a performer's button: before any choice, chosen, and passed over.
class GraphButton : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Image> ButtonImage;
    Handle<PlayerGraphButton> Graph;
    std::shared_ptr<Material> TopSelectedMat;
    std::shared_ptr<Material> TopUnselectedMat;
    std::shared_ptr<Material> TopResetSelectMat;
    std::shared_ptr<Sprite> SelectedImage;
    std::shared_ptr<Sprite> UnselectedImage;
    std::shared_ptr<Sprite> ResetSelectImage;

    void ResetSelect() const { Show(TopResetSelectMat, ResetSelectImage, 1); }
    void Select() const { Show(TopSelectedMat, SelectedImage, 1); }
    void Unselect() const { Show(TopUnselectedMat, UnselectedImage, HalfTransparent); }

private:
    static constexpr float HalfTransparent = 125 / 255.0f;

    void OnCreate() override { ResetSelect(); }

    void Show(const std::shared_ptr<Material>& material, const std::shared_ptr<Sprite>& sprite, float alpha) const {
        Graph->SetMaterial(material);
        ButtonImage->SetSprite(sprite);
        ButtonImage->Color = Color::White().WithAlpha(alpha);
    }
};
BACKLINE_MEMBERS(GraphButton, ButtonImage, Graph, TopSelectedMat, TopUnselectedMat, TopResetSelectMat, SelectedImage,
                 UnselectedImage, ResetSelectImage);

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
        Throw(ExceptionType::OutOfRange, "accuracy");
    }

    Event<> _pressed;
};
BACKLINE_MEMBERS(PerformerButtonSelectionBinding, PressedPath, Pressed);

} // namespace backline
