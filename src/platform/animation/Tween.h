#pragma once

#include "platform/animation/Ease.h"
#include "platform/base/Numbers.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Color.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>

namespace backline {

/// Moves values over time, one or several, side by side or in sequence. Keep it as a member: it stops where it stands
/// when it is destroyed or started again, and starting it again allocates nothing while the callbacks capture no more
/// than two pointers. Any callback may restart, kill or destroy it.
///
///     _fade.To(group.Alpha, 1.0f, 0.3f, [this](float alpha) { ... }).OnComplete([this] { ... });
///
/// A value is a float, an int (rounded at each step), a glm vector or a colour.
class Tween {
public:
    static constexpr int Forever = -1;
    enum class LoopType { Restart, Yoyo };

    Tween() = default;
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&& other) noexcept;
    ~Tween() { Kill(); }

    /// Kills what runs and begins an empty sequence, whose first step is taken in the next animation phase.
    Tween& Restart();

    /// Kills what runs and moves one value. The setter is given `from` at once.
    template <class T, class Setter>
    Tween& To(T from, std::type_identity_t<T> to, float seconds, Setter set, Ease ease = DefaultEase) {
        Restart();
        set(from);
        return Then(from, to, seconds, std::move(set), ease);
    }

    /// Adds a move after everything so far.
    template <class T, class Setter>
    Tween& Then(T from, std::type_identity_t<T> to, float seconds, Setter set, Ease ease = DefaultEase) {
        return Add(false, {Widen(from), Widen(to), seconds, ease, Narrowing<T>(std::move(set))});
    }

    /// Adds a move that begins together with the last one.
    template <class T, class Setter>
    Tween& With(T from, std::type_identity_t<T> to, float seconds, Setter set, Ease ease = DefaultEase) {
        return Add(true, {Widen(from), Widen(to), seconds, ease, Narrowing<T>(std::move(set))});
    }

    Tween& Wait(float seconds);

    /// Adds a call after everything so far.
    template <class Action>
    Tween& Call(Action action) {
        return Add(false, {{}, {}, 0, Ease::Linear, [action = std::move(action)](const glm::dvec4&) { action(); }});
    }

    /// Plays the whole sequence that many times. A yoyo plays every second pass backwards.
    Tween& Loop(int passes = Forever, LoopType type = LoopType::Restart);
    /// Runs after the last pass, when the tween no longer counts as playing; never after a kill.
    Tween& OnComplete(std::function<void()> action);

    bool IsPlaying() const;
    /// Stops where it stands, without completing.
    void Kill();
    /// Jumps to the end and completes. An endless loop finishes its pass.
    void Complete();
    /// Hands what runs to another owner: `_lifetime += Tween().To(...).Release();`.
    Subscription Release();

private:
    struct Move {
        glm::dvec4 From;
        glm::dvec4 To;
        float Seconds;
        Ease Easing;
        std::function<void(const glm::dvec4&)> Set;
    };
    class Playback;

    template <class T>
    static glm::dvec4 Widen(const T& value) {
        glm::dvec4 wide(0);
        if constexpr (std::is_arithmetic_v<T>) {
            wide.x = value;
        } else if constexpr (std::is_same_v<T, Color>) {
            wide = value.ToVector();
        } else {
            for (int i = 0; i < T::length(); ++i)
                wide[i] = value[i];
        }
        return wide;
    }

    template <class T, class Setter>
    static auto Narrowing(Setter set) {
        return [set = std::move(set)](const glm::dvec4& wide) mutable {
            if constexpr (std::is_integral_v<T>)
                set(static_cast<T>(RoundToInt(wide.x)));
            else if constexpr (std::is_arithmetic_v<T>)
                set(static_cast<T>(wide.x));
            else if constexpr (std::is_same_v<T, Color>)
                set(Color{float(wide.r), float(wide.g), float(wide.b), float(wide.a)});
            else
                set(T(glm::vec4(wide)));
        };
    }

    Tween& Add(bool withLast, Move move);
    Playback& Playing();

    std::shared_ptr<Playback> _playback;
};

} // namespace backline
