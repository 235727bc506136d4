// A position, a rotation and a scale, each relative to a parent. World values are worked out when they are asked for.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace tenon {

class Transform {
 public:
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalScale(Vec3 scale);

  const Mat4& localToWorld() const { return pose().matrix; }
  Vec3 position() const { return localToWorld()[3]; }
  Quat rotation() const { return pose().rotation; }
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  // The world length of each of the own axes.
  Vec3 scale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

  void moveBy(Vec3 worldStep) { setPosition(position() + worldStep); }
  // Moves along the own axes, in world units whatever the scale.
  void translate(Vec3 step) { moveBy(rotation() * step); }
  // Turns by Euler angles about the world's axes.
  void rotateInWorld(Vec3 degrees) { setRotation(fromEuler(degrees) * rotation()); }

 protected:
  // Keeps the local values.
  void placeUnder(const Transform* parent);
  // Keeps the world position, rotation and scale.
  void moveUnder(const Transform* parent);

 private:
  struct Pose {
    Mat4 matrix{1.f};
    Quat rotation = kNoRotation;
    std::uint64_t version = 0;        // counts its changes
    std::uint64_t parentVersion = 0;  // the parent's version that it was worked out from
  };

  const Pose& pose() const;

  const Transform* parent_ = nullptr;
  Vec3 localPosition_{0.f};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1.f};
  mutable Pose pose_;
  mutable bool changed_ = true;
};

}  // namespace tenon
