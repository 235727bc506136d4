/*
 * Works out world poses when they are read and caches them. A setter marks only its own transform;
 * a reader then climbs to the root, and a pose is rebuilt if it was marked or its parent's version
 * has moved on. World setters turn their value into the parent's frame and store it as a local
 * one.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace tenon {

void Transform::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  changed_ = true;
}

void Transform::setLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  changed_ = true;
}

void Transform::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  changed_ = true;
}

Vec3 Transform::scale() const {
  const Mat3 axes{localToWorld()};
  return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void Transform::setPosition(Vec3 position) {
  setLocalPosition(parent_ ? Vec3{glm::affineInverse(parent_->localToWorld()) * glm::vec4{position, 1.f}} : position);
}

void Transform::setRotation(Quat rotation) {
  // The conjugate serves as the inverse because local rotations are kept at length 1.
  setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Transform::placeUnder(const Transform* parent) {
  parent_ = parent;
  // The mark is needed even if the new parent's version happens to equal the old one's.
  changed_ = true;
}

void Transform::moveUnder(const Transform* parent) {
  // The world values must be read before the parent changes, as they are worked out through it.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = scale();
  placeUnder(parent);
  setPosition(worldPosition);
  setRotation(worldRotation);
  // With a local scale of 1, scale() shows what the parents contribute along each axis: 2 there
  // and 3 wanted gives 1.5. The rotation must be set first, since it decides how an uneven parent
  // scale falls on these axes.
  setLocalScale(Vec3{1.f});
  setLocalScale(worldScale / scale());
}

const Transform::Pose& Transform::pose() const {
  const Pose* above = parent_ ? &parent_->pose() : nullptr;
  // If the parent goes from version 4 to 5, a child built from 4 is rebuilt although nothing
  // marked it.
  if (!changed_ && (!above || above->version == pose_.parentVersion)) return pose_;

  Mat4 local = glm::scale(glm::mat4_cast(localRotation_), localScale_);
  local[3] = {localPosition_, 1.f};
  pose_ = {.matrix = above ? above->matrix * local : local,
           .rotation = above ? above->rotation * localRotation_ : localRotation_,
           .version = pose_.version + 1,
           .parentVersion = above ? above->version : 0};
  changed_ = false;
  return pose_;
}

}  // namespace tenon
