#pragma once

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace backline {

/// Sparks, confetti and the like. They live in the object's own space, so lengths are world units in the world and
/// canvas units in a canvas. A pair of numbers is a range that each particle draws from.
class ParticleSystem : public Renderer {
    BACKLINE_TYPE(Renderer);

public:
    /// Without a sprite or a material's texture, particles are plain rectangles.
    std::shared_ptr<backline::Sprite> Sprite;
    std::shared_ptr<backline::Material> Material;
    float Additive = 0;
    float Alpha = 1;

    bool PlayOnEnable = true;
    bool Loop = true;
    /// Starts as if it had been running for a lifetime.
    bool Prewarm = false;
    float Duration = 1;
    /// Particles a second, and at the start of each `Duration`.
    float Rate = 0;
    int Burst = 0;
    int MaxParticles = 300;

    /// The box in which they are born, and how far along their direction they start.
    glm::vec3 Area{0};
    float Radius = 0;
    /// Degrees clockwise from the top, in the xy plane, and the width of the fan around that.
    float Direction = 0;
    float Spread = 360;
    glm::vec2 Speed{1};
    glm::vec3 Gravity{0};
    /// The share of its speed that a particle loses in a second, as an exponent.
    float Drag = 0;
    glm::vec2 Lifetime{1};

    /// The height; `Aspect` is the width over that, and `EndScale` multiplies both by the end of a life.
    glm::vec2 Size{0.1f};
    float Aspect = 1;
    float EndScale = 1;
    /// Degrees, and degrees a second.
    glm::vec2 Angle{0};
    glm::vec2 Spin{0};
    /// Points the top of each particle the way it flies.
    bool AlignToVelocity = false;
    /// Turns a second about its own axis, as paper falls.
    float Flutter = 0;
    /// Each takes one at random.
    std::vector<Color> Colors;
    /// Shares of a life.
    float FadeIn = 0;
    float FadeOut = 0.4f;

    /// Starts the emission anew; particles in flight live on. Both also reach the systems below this object.
    void Play();
    void Stop();
    void Clear() { _particles.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return _emitting; }
    /// It emits no more, and its last particle is gone.
    bool IsStopped() const { return !_emitting && _particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Check(ContentCheck& check) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        glm::vec3 Position{0};
        glm::vec3 Velocity{0};
        Color Tint;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        float Phase = 0;
    };

    void Update() override;
    void Begin();
    void Advance(float seconds);
    static void ForEachSystem(const Object& object, void (*action)(ParticleSystem&));

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0;
    /// The fraction of a particle that the rate has gathered.
    float _owed = 0;
};

} // namespace backline
