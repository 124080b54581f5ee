/*
 * Simulates and draws short-lived particles in their object's own space. Begin starts a run with a
 * burst, Update moves time on through Advance, and Draw turns each living particle into a sprite
 * or rectangle that faces the viewer. New particles come from Emit, which keeps to MaxParticles.
 * Stopping only ends the emission, so Update goes on until the last particle has died.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/base/Clock.h"
#include "platform/base/Global.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/render/Painter.h"
#include "platform/scene/ContentCheck.h"

#include <glm/gtc/constants.hpp>

namespace backline {
namespace {

// Caps a slow frame's step, so that particles do not leap, and is also the step of the prewarming.
constexpr float LongestStep = 0.1f;

/// Not the shared generator: what is on screen must not change the game's luck.
Random& Dice() {
    struct Effects {
        Random Dice{1};
    };
    return RunGlobal<Effects>().Dice;
}

float Within(glm::vec2 range) {
    return Dice().Range(range.x, range.y);
}

// Taking off a half centres the box of Area on the origin and the fan of Spread on Direction.
float Offset() {
    return Dice().Value() - 0.5f;
}

} // namespace

BACKLINE_MEMBERS(ParticleSystem, Sprite, Material, Additive, Alpha, PlayOnEnable, Loop, Prewarm, Duration, Rate, Burst,
                 MaxParticles, Area, Radius, Direction, Spread, Speed, Gravity, Drag, Lifetime, Size, Aspect, EndScale,
                 Angle, Spin, AlignToVelocity, Flutter, Colors, FadeIn, FadeOut, Play, Stop, Clear, Emit, IsPlaying);

// Reaches this system only through the walk, so one that is disabled does not start.
void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Emit(int count) {
    // What does not fit is dropped, not kept for later: with 290 of 300 alive, a count of 50 adds
    // 10. A full system makes the count 0 or less and skips the loop.
    for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
        const float heading = glm::radians(Direction + Spread * Offset());
        const glm::vec3 direction(std::sin(heading), std::cos(heading), 0);
        _particles.push_back({
            .Position = Area * glm::vec3{Offset(), Offset(), Offset()} + direction * Radius,
            .Velocity = direction * Within(Speed),
            .Tint = Colors.empty() ? Color::White() : Colors[Dice().Range(0, static_cast<int>(Colors.size()))],
            .Lifetime = Within(Lifetime),
            .Size = Within(Size),
            .Angle = Within(Angle),
            .Spin = Within(Spin),
            .Phase = Dice().Value(),
        });
    }
}

void ParticleSystem::Check(ContentCheck& check) {
    // Draw divides by a particle's lifetime, and a Duration of 0 would end a cycle at every step.
    if (Duration <= 0 || Lifetime.x <= 0 || Lifetime.y <= 0)
        check.Fail("Duration and Lifetime must be above 0");
}

void ParticleSystem::OnCreate() {
    const float expected = Rate * std::max(Lifetime.x, Lifetime.y) + Burst * 2;
    // Room for the particles that the rate keeps alive and two bursts: 50 a second for up to 2
    // seconds and bursts of 20 give 140. The floor of 0 matters because a negative size would turn
    // into a huge one.
    _particles.reserve(std::max(std::min(RoundToInt(expected), MaxParticles), 0));
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    // With no particles left the system counts as stopped, so enabling it again can prewarm anew.
    Clear();
}

void ParticleSystem::Draw(Painter& painter) {
    if (_particles.empty())
        return;
    painter.SetAdditive(Additive);
    painter.MultiplyAlpha(Alpha);
    if (Material)
        Material->ApplyTo(painter);
    const auto& picture = Material && Material->Texture ? Material->Texture : Sprite;

    // Taken once at the origin, so all particles share one facing.
    const glm::vec3 ahead = -painter.TowardsViewer({0, 0, 0});
    const glm::vec3 sideways = glm::cross({0, 1, 0}, ahead);
    // Looking straight up or down leaves no sideways direction to normalise, so the x axis stands
    // in.
    const glm::vec3 right = glm::length(sideways) > 1e-3f ? glm::normalize(sideways) : glm::vec3(1, 0, 0);
    const glm::vec3 up = glm::cross(ahead, right);

    for (const Particle& particle : _particles) {
        // Stays below 1, because Advance removes a particle once its age reaches its lifetime.
        const float life = particle.Age / particle.Lifetime;
        const float fadeIn = FadeIn > 0 ? Clamp01(life / FadeIn) : 1;
        // With a FadeOut of 0.4, a life of 0.8 gives 0.2 / 0.4 = 0.5.
        const float fadeOut = FadeOut > 0 ? Clamp01((1 - life) / FadeOut) : 1;
        const Color color = particle.Tint.WithAlpha(particle.Tint.A * fadeIn * fadeOut);
        glm::vec2 size = glm::vec2(Aspect, 1) * particle.Size * std::lerp(1.0f, EndScale, life);
        // The cosine narrows the width to nothing and turns it negative for half of each turn;
        // Phase keeps the particles out of step.
        if (Flutter > 0)
            size.x *= std::cos((particle.Age * Flutter + particle.Phase) * glm::two_pi<float>());

        // Clockwise from `up`, as in Emit: flight along `right` gives 90 degrees.
        const float angle = AlignToVelocity
                                ? std::atan2(glm::dot(particle.Velocity, right), glm::dot(particle.Velocity, up))
                                : glm::radians(particle.Angle);
        const glm::vec3 top = right * std::sin(angle) + up * std::cos(angle);
        // Undoes the transform after each particle, or they would pile up.
        const Painter::Scope scope(painter);
        painter.MultiplyTransform({glm::vec4(glm::cross(top, ahead), 0), glm::vec4(top, 0), glm::vec4(ahead, 0),
                                   glm::vec4(particle.Position, 1)});
        if (picture)
            painter.DrawSprite(*picture, Rect::Around(size), color);
        else
            painter.DrawShape(Rect::Around(size), {.Fill = color});
    }
}

void ParticleSystem::Update() {
    if (!IsStopped())
        Advance(std::min(Clock::DeltaTime(), LongestStep));
}

void ParticleSystem::Begin() {
    // Read before `_emitting` is set, which would make it false. Particles still in flight rule
    // out prewarming, as it would rush them ahead.
    const bool wasStopped = IsStopped();
    _emitting = true;
    _elapsed = 0;
    Emit(Burst);
    // Rounds up to whole steps: 0.25 seconds take three.
    for (float left = Prewarm && wasStopped ? Lifetime.y : 0; left > 0; left -= LongestStep)
        Advance(LongestStep);
}

void ParticleSystem::Advance(float seconds) {
    // An exponential makes the loss over a second independent of the frame rate.
    const float kept = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + Gravity * seconds) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Goes before the emission, so that the dead make room under MaxParticles.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!_emitting)
        return;

    // At 50 a second and steps of 0.016 this gathers 0.8, then 1.6, which emits one and keeps 0.6.
    _owed += Rate * seconds;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    _elapsed += seconds;
    if (_elapsed >= Duration) {
        // Keeps the overshoot, so that cycles do not drift.
        _elapsed -= Duration;
        _emitting = Loop;
        if (Loop)
            Emit(Burst);
    }
}

void ParticleSystem::ForEachSystem(const Object& object, void (*action)(ParticleSystem&)) {
    for (const auto& component : object.Components()) {
        auto* system = dynamic_cast<ParticleSystem*>(component.get());
        // A system that is switched off is passed over, but the walk still goes on to the
        // children.
        if (system && system->IsActiveAndEnabled())
            action(*system);
    }
    for (const auto& child : object.Children())
        ForEachSystem(*child, action);
}

} // namespace backline
