/*
 * Turns the tree of the scene into sorted drawing. A frame gathers the renderers and masks from
 * the roots down, then makes one pass for each camera and a last one for the overlays, all between
 * the painter's `BeginFrame` and `EndFrame`. The gathered items hold bare pointers and views of
 * layer names, so they are good only for the frame that filled them.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/base/Exception.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gpu/Atlas.h"
#include "platform/scene/Scenes.h"

namespace backline {
namespace {

void DrawSamples(Painter& painter, std::span<const std::shared_ptr<Sprite>> pictures) {
    // Large, so as to be drawn unblended when opaque, but no cover that would drop the others.
    const Rect area{{0, 0}, glm::vec2(Screen::Size()) * 0.3f};
    for (const auto& [alpha, desaturation] : {std::pair(1.0f, 0.0f), {0.5f, 0.0f}, {0.5f, 1.0f}}) {
        // Undoes the settings of each round. Without it the alphas would multiply up, to 0.5 and
        // then 0.25.
        const Painter::Scope scope(painter);
        painter.MultiplyAlpha(alpha);
        painter.SetDesaturation(desaturation);
        painter.DrawRect(area, Color::White());
        for (const auto& picture : pictures)
            painter.DrawSprite(*picture, area, Color::White(), {{0, 0}, glm::vec2(0.1f)});
    }
}

} // namespace

// The handler only notes the load, and the next frame drops the pictures before it draws. It holds
// `this`, so the pipeline must stay where it was made.
RenderPipeline::RenderPipeline()
    : _sceneLoads(Scenes::Loaded().Subscribe([this](const std::string&) { _sceneChanged = true; })) {}

void RenderPipeline::WarmUp() {
    // One for a shared page, and three with textures of their own: a side that is a power of two is a kind apart.
    std::vector<std::shared_ptr<Sprite>> pictures;
    for (const glm::ivec2& size : {glm::ivec2(256), {500, 500}, {512, 500}, {500, 512}})
        pictures.push_back(Sprite::FromBitmap(Bitmap(size, Bitmap::Pixel(255))));

    _painter.BeginFrame(Screen::Size(), Color::Black());
    DrawSamples(_painter, std::span(pictures).first(2));
    _painter.ApplyPostEffects({.Blur = 1});
    DrawSamples(_painter, pictures);
    _painter.ApplyPostEffects({.ChromaticAberration = 1});
    _painter.EndFrame();
    _painter.ForgetPictures();
}

// Drawing is what asks for the pictures, so one frame has to come before the first wait. The count
// returned is that of the last frame alone.
int RenderPipeline::DrawWholeFrame() {
    int drawCalls = DrawFrame();
    while (_painter.Pictures().AwaitFetches())
        drawCalls = DrawFrame();
    return drawCalls;
}

int RenderPipeline::DrawFrame() {
    // A scene that starts with an empty atlas gets its pictures onto one page, and so into few batches.
    if (std::exchange(_sceneChanged, false))
        _painter.ForgetPictures();

    _items.clear();
    _masks.clear();
    for (const auto& root : Scenes::Roots())
        Collect(*root, {}, false);

    // Without a camera the overlays are still drawn, on black.
    const auto cameras = Camera::All();
    _painter.BeginFrame(Screen::Size(), cameras.empty() ? Color::Black() : cameras.front()->Background,
                        !_masks.empty());
    for (const Camera* camera : cameras)
        DrawPass(camera);
    DrawPass(nullptr);
    return _painter.EndFrame();
}

// An inactive object ends the descent, so nothing below it is drawn either. `layer` and
// `insideCanvas` are passed by value: what an object sets reaches its descendants but not its
// siblings.
void RenderPipeline::Collect(const Object& object, std::string_view layer, bool insideCanvas) {
    if (!object.IsActiveInHierarchy())
        return;
    if (!object.Layer.empty())
        layer = object.Layer;

    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            if (!insideCanvas || renderer->OverridesSorting())
                _items.push_back({renderer, layer, static_cast<int>(_items.size())});
            // Set after the check above, so that a canvas is itself listed, while the renderers
            // after it on this object and below are left to it.
            insideCanvas |= renderer->PaintsDescendants();
        } else if (typeid(*component) == typeid(SpriteMask)) {
            _masks.push_back(static_cast<const SpriteMask*>(component.get()));
        }
    }
    for (const auto& child : object.Children())
        Collect(*child, layer, insideCanvas);
}

void RenderPipeline::DrawPass(const Camera* camera) {
    const Painter::Scope passScope(_painter);
    // For overlays the zero matrix makes every distance 0, so that depth has no say in their
    // order.
    const glm::mat4 view = camera ? camera->View() : glm::mat4(0);
    if (camera)
        _painter.SetCamera(camera->Projection() * view);

    _pass.clear();
    for (Item item : _items) {
        if (item.Subject->IsOverlay() ? !camera : camera && camera->Sees(item.Layer)) {
            const float distance = (view * item.Subject->Owner().WorldMatrix()[3]).z;
            // A NaN compares as neither less nor greater, which would break the ordering that the
            // sort relies on.
            item.Distance = std::isnan(distance) ? 0 : distance;
            _pass.push_back(item);
        }
    }
    std::ranges::sort(_pass, {}, [](const Item& item) {
        // The distance is negated to put the far ones first: 10 sorts as -10, before 2 as -2.
        // `TreeOrder` differs for each item, so ties are settled although the sort is not stable.
        return std::tuple(item.Subject->SortingLayer, item.Subject->SortingOrder, -item.Distance, item.TreeOrder);
    });

    std::optional<SortingLayer> maskedLayer;
    for (const Item& item : _pass) {
        Renderer& renderer = *item.Subject;
        const Painter::Scope scope(_painter);
        // With no masks, nothing lies inside one, and everything lies outside, which needs no
        // stencil.
        if (renderer.MaskInteraction == MaskInteraction::VisibleInsideMask && _masks.empty())
            continue;
        if (renderer.MaskInteraction != MaskInteraction::None && !_masks.empty()) {
            // The items come sorted by layer, so the masks are drawn again only when a masked
            // renderer is on another layer than the masked one before it. Three of them on Stage,
            // Stage and Panel1 take two rounds of masks.
            if (std::exchange(maskedLayer, renderer.SortingLayer) != renderer.SortingLayer)
                DrawMasks(renderer.SortingLayer);
            const bool inside = renderer.MaskInteraction == MaskInteraction::VisibleInsideMask;
            _painter.UseStencil(inside ? StencilUse::Inside : StencilUse::Outside);
        }
        RunIsolated([&] { renderer.Paint(_painter); });
    }
}

void RenderPipeline::DrawMasks(SortingLayer layer) {
    // Drops the shapes left for the previous layer, whose masks need not affect this one.
    _painter.ClearStencil();
    for (const SpriteMask* mask : _masks) {
        if (mask->Affects(layer))
            mask->Paint(_painter);
    }
}

} // namespace backline
