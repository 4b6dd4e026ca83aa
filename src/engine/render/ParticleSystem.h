#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Stage.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Throws small pictures that face the camera. Once thrown they move in the world, apart from the object.
/// A pair of numbers is a range that each particle draws from.
class ParticleSystem : public Component, public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(DrawList& list) override;

    /// Throws the burst and starts the stream, here and in all systems below; does nothing to one that plays.
    void Play();
    /// Ends the stream, here and below. What is in the air flies on.
    void Stop();
    bool IsPlaying() const { return playing; }
    int Count() const { return static_cast<int>(particles.size()); }

    Asset<Material> material;
    bool playOnEnable = true;
    int burst = 0;           ///< particles at once
    float rate = 0;          ///< particles a second
    float ratePerMetre = 0;  ///< particles for each metre that the object moves
    float duration = 0;      ///< seconds that the stream lasts; 0 for ever
    int maxParticles = 200;

    Vec3 direction = upAxis;  ///< in the object's axes
    float spread = 30;        ///< degrees around the direction; 180 for all round
    float radius = 0;         ///< metres around the object in which they begin
    Vec2 speed{1, 2};
    float inheritVelocity = 0;  ///< the share of the object's own velocity that they take along
    float gravity = 0;          ///< m/s² downwards
    float drag = 0;             ///< share of the speed lost per second
    Vec2 lifetime{1, 1};
    Vec2 size{0.2f, 0.2f};  ///< metres across
    float spin = 0;         ///< at most so many degrees a second, either way
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife{{{0, white}, {1, white.WithAlpha(0)}}};

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, angle, spin;
    };

    void Begin();
    void Move(float deltaTime);
    void Throw(int count, const Vec3& from, const Pose& to, const Vec3& objectVelocity);

    std::vector<Particle> particles;
    Random random{0};  ///< its own, so that looks never change the course of a run
    Vec3 lastPosition{0};
    float playedTime = 0;
    float owed = 0;  ///< particles due but not yet thrown
    bool playing = false;
};

}  // namespace brakvel
