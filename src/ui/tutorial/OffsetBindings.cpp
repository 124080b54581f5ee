#include "platform/canvas/LayoutRect.h"
#include "platform/reactive/Scheduler.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {
namespace {

glm::vec2 ParentSize(const Component& binding) {
    auto& parent = binding.Owner().Parent()->GetOrAdd<LayoutRect>();
    parent.RebuildLayout();
    return parent.Size();
}

} // namespace

/// Gives a panel that spans its parent, with its pivot on the left, a left edge and a width as fractions of the
/// parent's.
class HorizontalOffsetAndSizeBinding : public ComponentPropertyBinding<LayoutRect, glm::vec2> {
    BACKLINE_TYPE(ComponentPropertyBinding<LayoutRect, glm::vec2>);

public:
    HorizontalOffsetAndSizeBinding() { SuppressFirstUpdate = true; }

protected:
    void PropertyUpdated(const glm::vec2& offsetAndWidth) override {
        const float parentWidth = ParentSize(*this).x;
        Target().SetAnchoredPosition({offsetAndWidth.x * parentWidth, Target().AnchoredPosition().y});
        Target().SetSizeDelta({(offsetAndWidth.y - 1) * parentWidth, Target().SizeDelta().y});
    }
};
BACKLINE_MEMBERS(HorizontalOffsetAndSizeBinding);

/// Moves a panel that hangs from its parent's top: 0 leaves it there and 1 puts it at the bottom.
class VerticalOffsetBinding : public ComponentPropertyBinding<LayoutRect, float> {
    BACKLINE_TYPE(ComponentPropertyBinding<LayoutRect, float>);

public:
    VerticalOffsetBinding() { SuppressFirstUpdate = true; }

protected:
    void PropertyUpdated(const float& offset) override {
        // The panel's own height is known only once its text has been laid out.
        _delay = Scheduler::AfterFrames(2, [this, offset] {
            const float room = ParentSize(*this).y - Target().Size().y;
            Target().SetAnchoredPosition({Target().AnchoredPosition().x, -offset * room});
        });
    }

private:
    Subscription _delay;
};
BACKLINE_MEMBERS(VerticalOffsetBinding);

} // namespace backline
