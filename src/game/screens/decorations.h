// Two endless movements for objects that are only there to be looked at.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

// Drifts upwards and starts again from below.
class firstmovey : public Component {
 public:
  static constexpr float kReach = 80.f;

  void firstFrame() override { position = object().localPosition(); }
  void everyFrame() override {
    position.y += yplus;
    if (position.y > kReach) position.y = -kReach;
    object().setLocalPosition(position);
  }

 private:
  static constexpr float yplus = 0.1f;

  Vec3 position{0.f};
};

// Turns about its y axis by a degree a frame.
class firstrotate : public Component {
 public:
  void firstFrame() override { rotate = object().localEulerAngles(); }
  void everyFrame() override {
    plus += 1.f;
    object().setLocalEulerAngles(rotate + Vec3{0.f, plus, 0.f});
  }

 private:
  Vec3 rotate{0.f};
  float plus = 0.f;
};

}  // namespace tenon
