// The mass of an object. Nothing in this engine falls or bounces, so all there is to know of it is where it lies.
#pragma once

#include "engine/scene/object.h"

namespace tenon {

class RigidBody : public Component {
 public:
  Vec3 centreOfMass{0.f};  // in the object's own coordinates

  Vec3 worldCentreOfMass() const { return object().localToWorld() * glm::vec4{centreOfMass, 1.f}; }
};

}  // namespace tenon
