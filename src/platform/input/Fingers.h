#pragma once

#include "platform/reactive/Event.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace backline {

/// A touch, the held mouse button, or a key that stands for one. Positions are screen pixels, y upwards.
struct Finger {
    /// Never used twice, so every press is a new finger.
    int Index = 0;
    glm::vec2 StartScreenPosition{};
    glm::vec2 LastScreenPosition{};
    glm::vec2 ScreenPosition{};
    /// Seconds since it touched.
    float Age = 0;
    /// It touched in this frame.
    bool Down = false;
    /// It lifted in this frame, and will be gone in the next. A very short press has both `Down` and `Up`.
    bool Up = false;
    /// It has been as far from its start as the swipe threshold.
    bool Slide = false;
    bool StartedOverGui = false;
    /// It was made by `Fingers::Press`, and passes through the interface.
    bool IsVirtual = false;

    glm::vec2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
    bool IsOverGui() const;
};

struct FingerFilter {
    bool IgnoreStartedOverGui = true;
    bool IgnoreIsOverGui = false;

    bool Accepts(const Finger& finger) const;
    /// The accepted fingers, oldest first, in a buffer that the next call overwrites.
    std::span<const Finger> GetFingers();

private:
    std::vector<Finger> _accepted;
};

namespace Fingers {

/// Oldest first, with those that lifted in this frame.
std::span<const Finger> All();

const Event<Finger>& OnFingerDown();
/// A finger lifted soon after touching, close to where it touched.
const Event<Finger>& OnFingerTap();
/// Raised in every frame that has fingers.
const Event<std::span<const Finger>>& OnGesture();

/// How far a finger must go to slide, in pixels at the reference density.
float SwipeThreshold();
void SetSwipeThreshold(float threshold);
/// Turns screen pixels into pixels at the reference density.
float ScalingFactor();
/// Dots an inch; 0 when the screen reports none.
void SetScreenDensity(float density);

glm::vec2 ScreenCenter(std::span<const Finger> fingers);
glm::vec2 LastScreenCenter(std::span<const Finger> fingers);
inline glm::vec2 ScreenDelta(std::span<const Finger> fingers) {
    return ScreenCenter(fingers) - LastScreenCenter(fingers);
}
/// The share of a remaining movement to make in `seconds`. A negative dampening makes all of it.
float DampenFactor(float dampening, float seconds);

/// Puts down a virtual finger at once and gives its index. Call it in `Update`, and `LateUpdate` sees the finger.
int Press(glm::vec2 position);
/// These three do nothing for a finger that has lifted.
void Move(int index, glm::vec2 position);
/// Makes it slide along a unit vector and yet stay where it is, by moving its start back.
void SlideInPlace(int index, glm::vec2 direction);
void Lift(int index);

/// For the canvas: tells whether the interface takes a touch at a position.
void SetGuiTest(bool (*isOverGui)(glm::vec2 position));

/// For `Input`.
void BeginFrame(float seconds);
int Touch(glm::vec2 position);
void RaiseEvents();

} // namespace Fingers
} // namespace backline
