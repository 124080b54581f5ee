/*
 * Checks the way from raw SDL events and simulated fingers to the state that a frame shows, and
 * the ray casts of Physics. Posted events take effect when a frame is stepped, so the tests post
 * first, step, and then read Fingers or Keys. That state belongs to the frame: a lifted finger is
 * still listed in the frame of its lift and gone in the next.
 */
#include "platform/input/Fingers.h"
#include "platform/input/Input.h"
#include "platform/input/Physics.h"
#include "platform/input/SdlInput.h"
#include "platform/scene/Prefab.h"
#include "support/Frames.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace backline {
namespace {

void PostMouseButton(SDL_EventType type, int x, int y) {
    // Coordinates are in SDL's sense, with y counted from the top.
    PostSdlEvent({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
}

TEST(Fingers, EveryClickWithinOneFrameIsAFingerOfItsOwn) {
    int taps = 0;
    const auto counting = Fingers::OnFingerTap().Subscribe([&](const Finger&) { ++taps; });
    for (int click = 0; click < 2; ++click) {
        PostMouseButton(SDL_MOUSEBUTTONDOWN, 480, 270);
        PostMouseButton(SDL_MOUSEBUTTONUP, 480, 270);
    }
    StepFrames();

    const auto fingers = Fingers::All();
    // Both clicks begin and end before the frame is stepped. They must show as two fingers, each
    // down and up at once, or a fast click would be lost.
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_NE(fingers[0].Index, fingers[1].Index);
    EXPECT_TRUE(fingers[0].Down && fingers[0].Up);
    // Positions count from the bottom of a screen 1080 high: 1080 - 270 = 810.
    EXPECT_EQ(fingers[0].ScreenPosition, glm::vec2(480, 810));
    StepFrames();
    EXPECT_TRUE(Fingers::All().empty());
    EXPECT_EQ(taps, 2);
}

TEST(Fingers, ASlideBeginsAtTheScaledThresholdAndLastsUntilTheLift) {
    Fingers::SetScreenDensity(100);
    const int finger = Fingers::Press({0, 0});
    // At a density of 100 the slide begins at 50 pixels: 49.5 is still none. Going back to 0 does
    // not undo it.
    for (const auto& [y, slides] : {std::pair(49.5f, false), {50.0f, true}, {0.0f, true}}) {
        Fingers::Move(finger, {0, y});
        StepFrames();
        EXPECT_EQ(Fingers::All().front().Slide, slides) << y;
    }
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    PostMouseButton(SDL_MOUSEBUTTONDOWN, 0, 0);
    PostSdlEvent({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_S}}});
    StepFrames();
    EXPECT_TRUE(Keys::WentDown(Key::S));

    // No button or key is reported as released here. The loss of focus alone must lift the finger
    // and send the release of S, or both would stay held.
    PostSdlEvent({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    StepFrames();
    EXPECT_TRUE(Fingers::All().front().Up);
    EXPECT_FALSE(Keys::IsHeld(Key::S));
    ASSERT_EQ(Keys::Events().size(), 1u);
    EXPECT_EQ(Keys::Events().front().Action, KeyAction::Release);
}

TEST(Physics, ARayFindsTheNearestEnabledCollider) {
    Object& scene = Prefab::Parse(R"(<Object>
        <Object name="Wall" position="0 0 10" rotation="0 90 0"><BoxCollider Size="0 4 8"/></Object>
        <Object name="Ball" position="0 0 5" scale="2"><SphereCollider Radius="1"/></Object>
        <Object position="0 0 1" active="false"><BoxCollider/></Object>
    </Object>)")
                        ->Instantiate();
    const auto hit = [](glm::vec3 origin, float reach = 100) {
        const auto found = Physics::Raycast({origin, {0, 0, 1}}, reach);
        return found ? fmt::format("{} {:.1f}", found->Collider->Owner().Name, found->Distance) : "nothing";
    };
    EXPECT_EQ(hit({0, 0, 0}), "Ball 3.0");
    // A ray that starts inside the ball does not hit it and goes on to the wall.
    EXPECT_EQ(hit({0, 0, 5}), "Wall 5.0");
    EXPECT_EQ(hit({3, 0, 0}), "Wall 10.0");
    EXPECT_EQ(hit({3, 0, 0}, 9), "nothing");
    EXPECT_EQ(hit({4.5f, 0, 0}), "nothing");
    scene.Destroy();
}

} // namespace
} // namespace backline
