#pragma once

#include "concert/graphs/PerformanceGraphMesh.h"
#include "concert/graphs/SongCurve.h"
#include "ui/events/EventChannels.h"

namespace backline {

class Image;
class Sprite;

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

/// The three looks of a performer's button: before any choice, chosen, and passed over.
class GraphButton : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Image> ButtonImage;
    Handle<PlayerGraphButton> Graph;
    /// Held for whoever deals the buttons, to raise with `PerformerId` and `CurveIndex`.
    std::shared_ptr<backline::GraphButtonEvent> GraphButtonEvent;
    std::shared_ptr<backline::PreviewModeEvent> PreviewModeEvent;
    std::shared_ptr<Material> TopSelectedMat;
    std::shared_ptr<Material> TopUnselectedMat;
    std::shared_ptr<Material> TopResetSelectMat;
    std::shared_ptr<Sprite> SelectedImage;
    std::shared_ptr<Sprite> UnselectedImage;
    std::shared_ptr<Sprite> ResetSelectImage;

    /// Deals the button anew. Showing the curve is left to the graph's binding.
    void Init(const SongCurve& curve, std::string performerId, int curveIndex);
    const std::string& PerformerId() const { return _performerId; }
    int CurveIndex() const { return _curveIndex; }

    void ResetSelect() const { Show(TopResetSelectMat, ResetSelectImage, 1); }
    void Select() const { Show(TopSelectedMat, SelectedImage, 1); }
    void Unselect() const { Show(TopUnselectedMat, UnselectedImage, HalfTransparent); }

private:
    static constexpr float HalfTransparent = 125 / 255.0f;

    void OnCreate() override { ResetSelect(); }
    void Show(const std::shared_ptr<Material>& material, const std::shared_ptr<Sprite>& sprite, float alpha) const;

    std::string _performerId;
    int _curveIndex = 0;
};

} // namespace backline
