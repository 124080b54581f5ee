/*
 * Gives canvas tests a screen to build from markup, touch and measure. Show parses the content and
 * steps a frame, so boxes can be read right after it; the input helpers post events and then step
 * a frame to have them handled. Root holds what the last Show made, and TearDown destroys it.
 */
#pragma once

#include "platform/canvas/LayoutRect.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Prefab.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace backline {

/// A canvas of 1920 by 1080 pixels. Positions are pixels from its bottom left.
class CanvasFixture : public testing::Test {
protected:
    void TearDown() override {
        Root->Destroy();
        StepFrames();
    }

    void Show(std::string_view content) {
        // The content may be several siblings, or layout components for the root itself, since it
        // is placed inside one root object after its Canvas.
        Root = Prefab::Parse(fmt::format("<Object><Canvas/>{}</Object>", content))->Instantiate();
        StepFrames();
    }

    template <class T>
    T& Find(std::string_view name) const {
        return Root->Find(name)->Require<T>();
    }

    /// "left bottom width height".
    std::string Box(std::string_view name) const {
        const Rect box = Find<LayoutRect>(name).ScreenRect();
        const glm::ivec4 rounded = glm::round(glm::vec4(box.Min, box.Size()));
        return fmt::format("{} {} {} {}", rounded.x, rounded.y, rounded.z, rounded.w);
    }

    static void Touch(TouchAction action, glm::vec2 pixel) {
        Input::Post(TouchEvent{1, action, pixel});
        StepFrames();
    }

    /// Shorter than a frame.
    static void Tap(glm::vec2 pixel) {
        Input::Post(TouchEvent{1, TouchAction::Down, pixel});
        Touch(TouchAction::Up, pixel);
    }

    static void Press(Key key) {
        Input::Post(KeyEvent{key, KeyAction::Press});
        Input::Post(KeyEvent{key, KeyAction::Release});
        StepFrames();
    }

    Handle<Object> Root;
};

} // namespace backline
