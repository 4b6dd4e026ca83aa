/*
 * Simulates particles in world space and draws them as one mesh of cards. Begin throws the burst;
 * each late frame then moves what is in the air and throws what time and the object's movement
 * have made due. Submit builds the cards anew for the eye of the list it is given. Stopping only
 * ends the supply, while disabling also clears the particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawList.h"

namespace brakvel {

BRAKVEL_COMPONENT(ParticleSystem);

namespace {
// At 60 frames a second this is 2.5 m in a frame.
constexpr float teleportSpeed = 150;  ///< m/s; an object that moves faster was put somewhere else
}

void ParticleSystem::Describe(Fields& fields) {
    REQUIRED(material);
    FIELD(playOnEnable);
    FIELD_IN(burst, 0, 10000);
    FIELD_IN(rate, 0, 10000);
    FIELD_IN(ratePerMetre, 0, 1000);
    FIELD(duration);
    FIELD_IN(maxParticles, 1, 10000);
    FIELD(direction);
    FIELD_IN(spread, 0, 180);
    FIELD(radius);
    FIELD(speed);
    FIELD(inheritVelocity);
    FIELD(gravity);
    FIELD(drag);
    FIELD(lifetime);
    FIELD(size);
    FIELD(spin);
    FIELD(sizeOverLife);
    FIELD(colorOverLife);
    STATE(playing);
}

void ParticleSystem::OnEnable() {
    Use<Stage>().Add(*this);
    // The count of drawables is mixed in so that systems enabled in the same frame need not throw
    // alike.
    random = Random(GetTime().frame + Use<Stage>().Drawables().size());
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Use<Stage>().Remove(*this);
    particles.clear();
    playing = false;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInTree<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetAllInTree<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::Begin() {
    if (playing || !IsLive()) return;
    const Pose pose = GetObject().DrawnPose();
    playing = true;
    playedTime = owed = 0;
    // Without this, the first frame would count the way from where the last run ended.
    lastPosition = pose.position;
    Throw(burst, pose.position, pose, Vec3(0));
}

void ParticleSystem::OnLateFrame() {
    const float deltaTime = DeltaTime();
    // The velocity below is divided by this time.
    if (deltaTime <= 0) return;
    // Runs even when stopped, so that the rest fly on, and before Throw, so that new particles do
    // not age in the frame of their birth.
    Move(deltaTime);
    if (!playing) return;

    const Pose pose = GetObject().DrawnPose();
    // After a jump the object counts as still: no trail along the way, and no huge velocity to
    // inherit.
    if (Distance(pose.position, lastPosition) > teleportSpeed * deltaTime) lastPosition = pose.position;
    const Vec3 moved = pose.position - lastPosition;
    // A rate of 20 at 60 frames a second owes a third of a particle each frame, so about every
    // third frame throws one. The fraction is carried over.
    owed += rate * deltaTime + ratePerMetre * Length(moved);
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Throw(due, lastPosition, pose, moved / deltaTime);
    lastPosition = pose.position;

    playedTime += deltaTime;
    const bool streams = rate > 0 || ratePerMetre > 0;
    // A stream plays until its duration is over. A system with only a burst plays until its last
    // particle is gone, and until then Begin ignores it.
    playing = streams ? duration <= 0 || playedTime < duration : !particles.empty();
}

void ParticleSystem::Move(float deltaTime) {
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. The clamp stops a long frame from turning
    // it round.
    const float kept = Clamp01(1 - drag * deltaTime);
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * kept - upAxis * (gravity * deltaTime);
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Throw(int count, const Vec3& from, const Pose& to, const Vec3& objectVelocity) {
    const auto pick = [&](const Vec2& range) { return random.Range(range.x, range.y); };
    // What exceeds the room left is dropped, not owed.
    for (count = std::min(count, maxParticles - Count()); count > 0; --count) {
        // Drawing the cosine evenly spreads the aims evenly over the cap of a sphere; drawing the
        // angle evenly would crowd them around the middle.
        const float offAxis = Degrees(std::acos(random.Range(std::cos(Radians(spread)), 1.f)));
        const float around = random.Range(0.f, 360.f);
        // Read from the right: tilt away from forward, roll around it, turn forward to the
        // direction, then into the object's rotation.
        const Quat aim = to.rotation * FromToRotation(forwardAxis, direction) * AngleAxis(around, forwardAxis) *
                         AngleAxis(offAxis, rightAxis);
        // Spread along this frame's path, so that a fast object leaves a trail and not clumps.
        const Vec3 onTheWay = Lerp(from, to.position, random.Value());
        particles.push_back({.position = onTheWay + random.InsideUnitSphere() * radius,
                             .velocity = aim * forwardAxis * pick(speed) + objectVelocity * inheritVelocity,
                             .age = 0,
                             .lifetime = std::max(pick(lifetime), 0.01f),
                             .size = pick(size),
                             .angle = spin > 0 ? around : 0,
                             .spin = random.Range(-spin, spin)});
    }
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty()) return;
    const std::shared_ptr<Mesh> cards = list.Scratch();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float across = particle.size * sizeOverLife.Evaluate(life);
        // One that is about to fill the picture fades out: it would blind the player and cost a frame.
        const float clearance = InverseLerp(1.5f * across, 4 * across, Distance(particle.position, list.eye.position));
        // A card 1 m across is left out up to 1.5 m from the eye and has its full alpha at 4 m.
        if (clearance <= 0) continue;
        const Quat facing = list.eye.rotation * AngleAxis(particle.angle + particle.spin * particle.age, forwardAxis);
        const Color color = colorOverLife.Evaluate(life);
        AddCard(*cards, particle.position, facing * rightAxis * (across / 2), facing * upAxis * (across / 2),
                color.WithAlpha(color.a * clearance));
    }
    if (cards->indices.empty()) return;
    // The cards are already in the world, so no matrix is given.
    list.items.push_back(
        {.mesh = cards, .material = material, .bounds = cards->bounds, .layer = GetObject().Layer(), .fleeting = true});
}

}  // namespace brakvel
