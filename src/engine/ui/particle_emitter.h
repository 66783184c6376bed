#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace glimmora {

/// Throws small pictures that spin, fall and fade, on game time and in its object's own units. Emitters have
/// their own generator, so that decoration never changes what `Random` gives the game.
class ParticleEmitter : public Graphic {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// Without one, particles are round dots.
    Sprite sprite;
    /// Each particle takes one, times `color`; none means white.
    std::vector<Color> colors;
    /// The size of the rectangle around the pivot in which they start.
    Vec2 area{};
    /// Degrees, anticlockwise from the right.
    Range direction{0, 360};
    /// Units a second.
    Range speed{80, 260};
    Vec2 gravity{};
    /// Seconds.
    Range life{0.5f, 0.9f};
    Range size{16, 32};
    /// Degrees a second.
    Range spin{-180, 180};
    /// Particles a second that it emits by itself.
    float rate = 0;

    void Emit(int count);
    void Clear() { _particles.clear(); }
    int Count() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter, const Placement& placement) const override;

protected:
    void OnFrame() override;
    void OnDisable() override { Clear(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float spin;
        float life;
        float age = 0;
    };

    std::vector<Particle> _particles;
    /// The fraction of a particle that `rate` still owes.
    float _due = 0;
};

}  // namespace glimmora
