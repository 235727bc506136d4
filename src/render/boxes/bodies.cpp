/*
 * Links boxes of equal size that stand side to side, then gives every box the sphere around its
 * whole connected body. The links are pointers into the member list, and bodies are gathered by
 * following them.
 */
#include "render/boxes/bodies.h"

#include <algorithm>

namespace tenon {
namespace {

// The widest gap between two sides that touch, as a share of the way from the centre to the side.
constexpr float kTolerance = 0.1f;

float squared(Vec3 vector) { return glm::dot(vector, vector); }

// The sum of the half axes leads from the centre to a corner.
float radiusOf(const Box& box) { return glm::length(box.halfAxes * Vec3(1.f)); }

// The side against which an equal box at that offset stands, or `kSides`.
int sideAt(const Box& box, Vec3 offset) {
  for (int side = 0; side < kSides; ++side) {
    const Vec3 toSide = towardsSide(box, side);
    // An equal box that touches has its centre twice as far away as the side. With the side at 1,
    // that is 2, give or take less than 0.1.
    if (squared(offset - 2.f * toSide) < squared(toSide * kTolerance)) return side;
  }
  return kSides;
}

}  // namespace

std::span<const Bodies::Member> Bodies::find(std::span<const Box> boxes) {
  members_.clear();
  // All members are added before any are linked, since a growing vector would move those that the
  // links point to.
  for (const Box& box : boxes) members_.push_back({&box});

  for (auto first = members_.begin(); first != members_.end(); ++first) {
    // A cheap test before the sides are compared. Cubes with half sides of 1 touch at a distance
    // of 2, well within the reach of about 3.46.
    const float reach = 2.f * radiusOf(*first->box);
    for (auto second = first + 1; second != members_.end(); ++second) {
      if (squared(second->box->centre - first->box->centre) < reach * reach) linkIfTouching(*first, *second);
    }
  }

  for (Member& member : members_) {
    // A radius above zero shows that an earlier member's body included this one.
    if (member.body.radius > 0.f) continue;
    gatherBody(member);
    const Sphere sphere = sphereAroundBody();
    for (Member* part : body_) part->body = sphere;
  }
  return members_;
}

void Bodies::linkIfTouching(Member& first, Member& second) {
  const Vec3 offset = second.box->centre - first.box->centre;
  const int firstSide = sideAt(*first.box, offset);
  if (firstSide == kSides) return;
  // Both boxes must agree, which keeps the links mutual.
  const int secondSide = sideAt(*second.box, -offset);
  if (secondSide == kSides) return;
  first.neighbours[firstSide] = &second;
  second.neighbours[secondSide] = &first;
}

void Bodies::gatherBody(Member& first) {
  body_.assign(1, &first);
  // The list grows while it is walked, so it is indexed: growth would invalidate iterators. Boxes
  // already listed are skipped, which ends the walk where links form a ring.
  for (std::size_t visited = 0; visited < body_.size(); ++visited) {
    for (Member* neighbour : body_[visited]->neighbours) {
      if (neighbour && std::find(body_.begin(), body_.end(), neighbour) == body_.end()) body_.push_back(neighbour);
    }
  }
}

Sphere Bodies::sphereAroundBody() const {
  Sphere sphere;
  // The mean of the box centres, not the tightest fit. Two cubes with half sides of 1, centred at
  // 0 and 2, get centre 1 and radius 1 + 1.73.
  for (const Member* part : body_) sphere.centre += part->box->centre / static_cast<float>(body_.size());
  for (const Member* part : body_) {
    sphere.radius = std::max(sphere.radius, glm::distance(sphere.centre, part->box->centre) + radiusOf(*part->box));
  }
  return sphere;
}

}  // namespace tenon
