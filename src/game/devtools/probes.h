// Small components for the development scenes. Most only expose a value for inspection; nothing in the game uses them.
#pragma once

#include "engine/physics/rigid_body.h"

namespace tenon::devtools {

// These two only mark an object.
class VideoButton : public Component {};
class finish : public Component {};

// The world rotation in the first frame, as signed Euler angles in degrees, worked out by hand.
class angle : public Component {
 public:
  float tx = 0.f;
  float ty = 0.f;
  float tz = 0.f;

  void firstFrame() override;
};

// The local rotation in the first frame, as the engine reports it.
class angle1 : public Component {
 public:
  float anglex = 0.f;
  float angley = 0.f;
  float anglez = 0.f;
  Quat rotation = kNoRotation;
  Vec3 rotationAngles{0.f};

  void firstFrame() override;
};

// Whether the last contact event was an entry.
class check : public Component {
 public:
  int enter = 0;

  void contactEnter(Object& /*other*/) override { enter = 1; }
  void contactExit(Object& /*other*/) override { enter = 0; }
};

// The height of `one`.
class demo : public Component {
 public:
  Ref<Object> one;
  float posy = 0.f;

  void everyFrame() override { posy = one->position().y; }
};

// Moves the centre of mass of its object's rigid body to where the scene says.
class rotatecenter : public Component {
 public:
  float centerx = 0.f;
  float centery = 0.f;
  float centerz = 0.f;
  Vec3 center{0.f};
  Ref<RigidBody> rb;

  void firstFrame() override;
};

// The handler of a button to the scene "Shape1".
class shape1 : public Component {
 public:
  void toshape1();
};

// Where in the world the last press was.
class tap : public Component {
 public:
  Vec3 worldTouchPosition{0.f};

  void everyFrame() override;
};

}  // namespace tenon::devtools
