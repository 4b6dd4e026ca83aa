#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

/// Private to this folder. Bullet's algebra holds in a left-handed frame as it stands, so values only change type.
namespace brakvel {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace brakvel
