/*
 * Moves a panel by a fixed step each frame until its contact list is empty. start chooses the
 * direction once, from the panel's local position, and endFor is the common way out, for step and
 * for a drop by Main.
 */
#include "game/board/push_out.h"

#include "game/board/collider_check.h"

namespace tenon {
namespace {

constexpr float kStep = 0.1f;

// Ties go to x before y before z.
int longestAxis(Vec3 vector) {
  const Vec3 size = glm::abs(vector);
  if (size.x >= size.y && size.x >= size.z) return 0;
  return size.y >= size.z ? 1 : 2;
}

}  // namespace

void PushOut::start(Object& panel) {
  const Vec3 position = panel.localPosition();
  const int axis = longestAxis(position);
  pattern3step = Vec3{0.f};
  // A panel at (0.4, -1.2, 0.3) is longest on y and gets the step (0, -0.1, 0). One at the exact
  // centre goes along +x.
  pattern3step[axis] = position[axis] >= 0.f ? kStep : -kStep;
  pattern3move = true;
  pattern3obj = panel;
}

void PushOut::step() {
  pattern3obj->translate(pattern3step);
  const auto& pattern3coc = pattern3obj->get<collidercheck>();
  if (pattern3coc.colList.empty()) endFor(*pattern3obj);
}

void PushOut::endFor(const Object& panel) {
  // A drop of another panel must not stop this push-out.
  if (pattern3obj.get() != &panel) return;
  pattern3move = false;
  pattern3obj = {};
}

}  // namespace tenon
