#include "platform/animation/Tween.h"
#include "platform/base/Exception.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

/// Flashes a colour of the material of the mesh on its object, and so of everything that shares that material.
class ColorGradientTriggerBinding : public TriggerBinding {
    BACKLINE_TYPE(TriggerBinding);

public:
    Color Target = Color::White();
    /// The seconds that it takes to fade back.
    float FadeSpeed = 1;
    std::string ShaderPropertyName = "Color";

private:
    void OnCreate() override {
        _material = Owner().Require<MeshRenderer>().Material;
        if (!_material)
            Throw(ExceptionType::NullReference, "{} has no material to flash", Owner().Path());
        _sourceColor = _material->GetColor(ShaderPropertyName);
    }

    void OnDisable() override {
        _colorTween.Kill();
        Paint(_sourceColor);
    }

    void OnTrigger() override {
        _colorTween.To(Target, _sourceColor, FadeSpeed, [this](Color color) { Paint(color); });
    }

    void Paint(Color color) const {
        if (_material)
            _material->SetColor(ShaderPropertyName, color);
    }

    std::shared_ptr<Material> _material;
    Color _sourceColor;
    Tween _colorTween;
};
BACKLINE_MEMBERS(ColorGradientTriggerBinding, Target, FadeSpeed, ShaderPropertyName);

} // namespace backline
