// Finds the boxes that stand side to side, and the bodies that they form together.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "render/boxes/box.h"

namespace tenon {

// Sides 0 and 1 are the two ends of a box's first axis, and so on.
inline constexpr int kSides = 6;

// From the box's centre to the middle of the side.
inline Vec3 towardsSide(const Box& box, int side) { return box.halfAxes[side / 2] * (side % 2 == 0 ? 1.f : -1.f); }

struct Sphere {
  Vec3 centre{0.f};
  float radius = 0.f;
};

class Bodies {
 public:
  struct Member {
    const Box* box = nullptr;
    std::array<Member*, kSides> neighbours{};
    Sphere body;  // around the whole body that the box is a part of
  };

  // One member for each box, in their order; valid until the next call.
  std::span<const Member> find(std::span<const Box> boxes);

 private:
  static void linkIfTouching(Member& first, Member& second);
  void gatherBody(Member& first);
  [[nodiscard]] Sphere sphereAroundBody() const;

  std::vector<Member> members_;
  std::vector<Member*> body_;
};

}  // namespace tenon
