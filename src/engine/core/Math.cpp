/*
 * Mixes, springs, angles and rotations, kept free of state: the spring behind SmoothDamp leaves
 * its velocity with the caller. Vectors too short to have a direction come out of Normalized as
 * exactly zero, and AngleAxis and LookRotation test for that zero before they trust an axis. Euler
 * and EulerAngles must keep to the same turn order, or angles would not survive the way there and
 * back.
 */
#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

namespace brakvel {
namespace {

constexpr float shortestLength = 1e-5f;

// The exact solution of the spring over one step, so with a still target two half steps land where
// one whole step does. The drift needs the old velocity, so it is taken before `velocity` is
// overwritten.
template <class T>
T Damp(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    return to + (offset + drift) * decay;
}

float FullTurnDegrees(float radians) {
    const float degrees = Degrees(radians);
    if (degrees >= 0) return degrees;
    return degrees > -1e-4f ? 0 : degrees + 360;  // rounding noise must not read as 360
}

// A direction within about 26 degrees of vertical is crossed with forward instead, since its
// product with up would shrink towards zero.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? upAxis : forwardAxis, direction));
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    const float weight = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` on a negative dot takes
    // the shorter way.
    return glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

bool Approximately(float a, float b) {
    // The tiny floor lets two zeros match, as 0 < 0 would not.
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(float value) {
    // The clamp comes before the cast because a float beyond int's range has no defined
    // conversion; NaN would slip through the clamp.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(Clamp(value, -2e9f, 2e9f)));
}

int TruncateToInt(float value) { return static_cast<int>(Clamp(FiniteOrZero(value), -2e9f, 2e9f)); }

float WrapAngle(float degrees) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough: 540 gives
    // 180, and -190 gives 170.
    const float angle = std::fmod(degrees, 360.f);
    return angle > 180 ? angle - 360 : angle <= -180 ? angle + 360 : angle;
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y})); }

Vec2 Normalized(const Vec2& vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 Normalized(const Vec3& vector) {
    const float length = Length(vector);
    return length > shortestLength ? vector / length : Vec3{0};
}

float ShareAlong(const Vec3& from, const Vec3& to, const Vec3& point) {
    return Clamp01(Dot(point - from, to - from) / std::max(Dot(to - from, to - from), 1e-9f));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can carry the quotient just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(const Vec3& degrees) {
    const Vec3 half = degrees * (pi / 360);
    return Quat{std::cos(half.y), 0, std::sin(half.y), 0} * Quat{std::cos(half.x), std::sin(half.x), 0, 0} *
           Quat{std::cos(half.z), 0, 0, std::sin(half.z)};
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // The size of the pitch's cosine, never negative, so pitch lands in 0..90 or 270..360:
    // Euler(100, 0, 0) reads back as (80, 180, 180), the same rotation.
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    const float pitch = FullTurnDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) return {pitch, FullTurnDegrees(std::atan2(-right.z, right.x)), 0};  // yaw and roll coincide
    return {pitch, FullTurnDegrees(std::atan2(forward.x, forward.z)), FullTurnDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{0} ? noRotation : glm::angleAxis(Radians(degrees), direction);
}

Vec3 RotationVector(const Quat& rotation) {
    // Making w positive picks the turn of at most 180 degrees: 270 about y becomes -90.
    const Vec3 axis = Vec3{rotation.x, rotation.y, rotation.z} * Sign(rotation.w);
    const float sine = Length(axis);
    return sine < 1e-9f ? Vec3{0} : axis * (Degrees(2 * std::atan2(sine, std::abs(rotation.w))) / sine);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return noRotation;
    Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3{0}) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, Cross(z, x), z}));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite vectors the formula below shrinks to a zero quaternion, so a half turn about
    // any perpendicular serves.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    return glm::normalize(Quat{1 + cosine, Cross(a, b)});
}

Vec3 Pose::Unapply(const Vec3& point) const {
    Vec3 local = Inverse(rotation) * (point - position);
    // A zero scale flattens its axis, so that coordinate cannot be recovered and becomes 0.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace brakvel
