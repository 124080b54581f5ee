/*
 * Shows a small text box above an object on request. `ShowTooltip` publishes its object's
 * rectangle and two text keys; `TooltipsHandler` picks the prefab for the type, instantiates it
 * and hands it a state with the keys and a callback. The view model sets the texts and has that
 * callback run two frames later, when the handler reads the tooltip's size, moves it into place
 * and fades it in. A new request, a touch elsewhere and a scene load all end the open tooltip
 * through `Dismiss`.
 */
#include "platform/animation/Tween.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/canvas/pointer/HitTest.h"
#include "platform/input/Fingers.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scenes.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/views/View.h"

namespace backline {
namespace {

constexpr Logger Log{"TooltipsHandler"};

} // namespace

enum class TooltipType { Generic };
BACKLINE_ENUM(TooltipType, Generic)

struct ShowTooltipRequest {
    Handle<LayoutRect> Target;
    backline::TooltipType TooltipType{};
    /// Either may be empty.
    std::string TitleLocalizationKey;
    std::string DescriptionLocalizationKey;
};

/// Asks for a tooltip above its object; wire a button to `Show`.
class ShowTooltip : public Component {
    BACKLINE_TYPE(Component);

public:
    TooltipType Type{};
    std::string TitleLocalizationKey;
    std::string DescriptionLocalizationKey;

    void Show() const {
        // The object gains a `LayoutRect` if it has none, since the handler places the tooltip by
        // it.
        MessageBroker::Publish(
            ShowTooltipRequest{Owner().GetOrAdd<LayoutRect>(), Type, TitleLocalizationKey, DescriptionLocalizationKey});
    }

    void Check(ContentCheck& check) override {
        check.RequireText(TitleLocalizationKey);
        check.RequireText(DescriptionLocalizationKey);
    }
};
BACKLINE_MEMBERS(ShowTooltip, Type, TitleLocalizationKey, DescriptionLocalizationKey, Show);

/// Takes the keys of the `ShowTooltip` on its object from the view model: the title's at `Path`.
class GenericTooltipBinding : public TargetedBinding<ViewBinding, ShowTooltip> {
    BACKLINE_TYPE(ViewBinding);

public:
    std::string DescriptionPath;

    // The keys go into the component and not into an open tooltip, so a change is seen at the next
    // `Show`.
    void Bind(BindingSet& set) override {
        set.OneWay<std::string>(WrappedPath(), [this](const std::string& key) { Target().TitleLocalizationKey = key; });
        set.OneWay<std::string>(Wrap(DescriptionPath),
                                [this](const std::string& key) { Target().DescriptionLocalizationKey = key; });
    }
};
BACKLINE_MEMBERS(GenericTooltipBinding, DescriptionPath);

struct GenericTooltipState {
    std::string TitleLocalizationKey;
    std::string DescriptionLocalizationKey;
    std::function<void()> UpdatePositionCallback;
};

class GenericTooltipViewModel : public UiViewModelWithState<GenericTooltipState> {
    BACKLINE_TYPE(UiViewModel);

public:
    StringProperty Description;
    BoolProperty ShowTitle;
    BoolProperty ShowDescription;

protected:
    void Refresh(const UserReadGuard&) override {
        ShowTitle.Set(!CurrentState.TitleLocalizationKey.empty());
        Title.SetLocalized(CurrentState.TitleLocalizationKey);
        ShowDescription.Set(!CurrentState.DescriptionLocalizationKey.empty());
        Description.SetLocalized(CurrentState.DescriptionLocalizationKey);
        // Its size is known once the texts have been laid out.
        Disposable += Scheduler::AfterFrames(2, CurrentState.UpdatePositionCallback);
    }
};
BACKLINE_MEMBERS(GenericTooltipViewModel, Description, ShowTitle, ShowDescription);
BACKLINE_VIEW(GenericTooltipView, View<GenericTooltipViewModel>);

struct TooltipPrefabConnection {
    TooltipType Type{};
    std::shared_ptr<backline::Prefab> Prefab;

    void MapFields(FieldMap& fields) { fields("Type", Type)("Prefab", Prefab); }
};

/// Shows one tooltip at a time, until the next touch elsewhere or the next scene.
class TooltipsHandler : public Component {
    BACKLINE_TYPE(Component);

public:
    /// Touching an object on or below this layer keeps the tooltip open.
    std::string TargetLayer;
    std::vector<TooltipPrefabConnection> TooltipPrefabs;

protected:
    void OnCreate() override;

private:
    void Show(const ShowTooltipRequest& request);
    void UpdatePosition();
    void OnTouch(glm::vec2 pixel);
    void Dismiss();

    // Null while no tooltip is open.
    Handle<Object> _currentNotification;
    Tween _fade;
};
BACKLINE_MEMBERS(TooltipsHandler, TargetLayer, TooltipPrefabs);

void TooltipsHandler::OnCreate() {
    Own(MessageBroker::Receive<ShowTooltipRequest>().Subscribe(
        [this](const ShowTooltipRequest& request) { Show(request); }));
    Own(Fingers::OnFingerDown().Subscribe([this](const Finger& finger) { OnTouch(finger.ScreenPosition); }));
    Own(Scenes::Loaded().Subscribe([this](const std::string&) { Dismiss(); }));
}

void TooltipsHandler::Show(const ShowTooltipRequest& request) {
    // Comes before the lookup, so a request whose type has no prefab still closes the open
    // tooltip.
    Dismiss();
    const auto connection = std::ranges::find(TooltipPrefabs, request.TooltipType, &TooltipPrefabConnection::Type);
    if (connection == TooltipPrefabs.end())
        return Log.Error("Cannot show tooltip as there is no prefab for type: `{}`", EnumName(request.TooltipType));

    _currentNotification = connection->Prefab->Instantiate(&Owner());
    // Remembers which tooltip it was made for: two frames later that one may be gone or another
    // may be open, which this call must not move.
    const auto updatePosition = [this, tooltip = _currentNotification] {
        if (tooltip && tooltip == _currentNotification)
            UpdatePosition();
    };
    _currentNotification->Require<IView>().SetRawState(
        GenericTooltipState{request.TitleLocalizationKey, request.DescriptionLocalizationKey, updatePosition});
    const Rect target = request.Target->ScreenRect();
    // The middle of the target's top edge: a target from x 100 to 300 with its top at y 500 gives
    // (200, 500). This is only a starting point, which `UpdatePosition` shifts once the size is
    // known; if the conversion fails, the canvas's middle is used.
    const auto above = Owner().Require<LayoutRect>().ScreenToLocal({(target.Min.x + target.Max.x) / 2, target.Max.y});
    _currentNotification->Require<LayoutRect>().SetAnchoredPosition(above.value_or(glm::vec2(0)));
}

// The tooltip is anchored to the middle of the canvas, with its pivot at its top left.
void TooltipsHandler::UpdatePosition() {
    auto& rect = _currentNotification->Require<LayoutRect>();
    const glm::vec2 size = rect.Size();
    const glm::vec2 edge = Owner().Require<LayoutRect>().Size() / 2.0f;
    // Half the width to the left centres the tooltip, and its full height upwards rests its bottom
    // edge on the point: a 200 by 80 tooltip at (50, 100) moves to (-50, 180).
    const glm::vec2 wanted = rect.AnchoredPosition() + glm::vec2(-size.x / 2, size.y);
    // Keeps the tooltip within the canvas's sides: on a canvas 1000 wide, the left edge of a 200
    // wide tooltip stays between -500 and 300. The left limit is applied last, so a tooltip wider
    // than the canvas still shows its start.
    rect.SetAnchoredPosition(
        {std::max(-edge.x, std::min(wanted.x, edge.x - size.x)), std::min(wanted.y, edge.y - size.y)});
    _fade.To(
        0.0f, 1.0f, 0.1f, [this](float alpha) { _currentNotification->Require<CanvasGroup>().Alpha = alpha; },
        Ease::Linear);
}

void TooltipsHandler::OnTouch(glm::vec2 pixel) {
    if (!_currentNotification)
        return;
    // A touch that hits nothing skips the loop and dismisses, and with an empty `TargetLayer` no
    // object can keep the tooltip open.
    for (const Object* hit = HitTest(pixel); hit; hit = hit->Parent()) {
        if (!TargetLayer.empty() && hit->Layer == TargetLayer)
            return;
    }
    Dismiss();
}

void TooltipsHandler::Dismiss() {
    // Stopped first, because its step reaches through `_currentNotification`, which is about to
    // become null.
    _fade.Kill();
    if (_currentNotification)
        std::exchange(_currentNotification, nullptr)->Destroy();
}

} // namespace backline
