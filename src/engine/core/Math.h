#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

/// The frame is left-handed: x right, y up, z forward. Angles are in degrees, lengths in metres.
namespace brakvel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 rightAxis{1, 0, 0};
inline constexpr Vec3 upAxis{0, 1, 0};
inline constexpr Vec3 forwardAxis{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / pi); }
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

/// The mixes clamp t to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(const Vec2& from, const Vec2& to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(const Vec3& from, const Vec3& to, float t) { return from + (to - from) * Clamp01(t); }
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// A critically damped spring; `velocity` is its state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);

/// Equal but for the rounding error of floats.
bool Approximately(float a, float b);
/// The nearest whole number; halves go to the even one.
int RoundToInt(float value);
/// Towards zero, held within ±2e9; 0 when the value is infinite or not a number.
int TruncateToInt(float value);
/// The value, or 0 when it is infinite or not a number: what a simulation that has blown up measures counts as none.
inline float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }
/// Into (-180, 180].
float WrapAngle(float degrees);
/// Smooth noise in 0..1.
float PerlinNoise(float x, float y);

inline float Length(const Vec2& vector) { return glm::length(vector); }
inline float Length(const Vec3& vector) { return glm::length(vector); }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }
inline float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
/// Zero for a vector no longer than 1e-5.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
inline Vec3 Horizontal(const Vec3& vector) { return {vector.x, 0, vector.z}; }
/// How far along the segment from `from` to `to` the point nearest to `point` lies, 0..1.
float ShareAlong(const Vec3& from, const Vec3& to, const Vec3& point);
/// 0..180; 0 when either has no length.
float AngleBetween(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// Turns about z, then x, then y. A positive x lowers the nose, a positive y turns right.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The shortest turn that makes the rotation: its axis times its angle in degrees.
Vec3 RotationVector(const Quat& rotation);
Quat LookRotation(const Vec3& forward, const Vec3& up = upAxis);
Quat FromToRotation(const Vec3& from, const Vec3& to);
inline Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }

/// A placement: scaled, then turned, then moved.
struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    Vec3 Apply(const Vec3& point) const { return position + rotation * (scale * point); }
    Vec3 Unapply(const Vec3& point) const;
    /// Scales multiply axis by axis, so a pose never shears.
    Pose operator*(const Pose& inner) const {
        return {Apply(inner.position), rotation * inner.rotation, scale * inner.scale};
    }
    Mat4 Matrix() const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = forwardAxis;
};

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

}  // namespace brakvel
