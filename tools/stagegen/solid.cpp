#include "stagegen/solid.h"

#include <algorithm>

namespace tenon {
namespace {

// One of the 48 ways to turn or mirror a box: the axes change places, and some change direction.
struct Orientation {
  std::array<int, 3> axes;
  int flips;  // One bit for each axis.

  // A number that tells the cells of `bounds` apart once they are oriented.
  int key(glm::ivec3 cell, const Bounds& bounds) const {
    constexpr int kSpan = 1024;
    int key = 0;
    for (const int axis : axes) {
      const int along = cell[axis] - bounds.low[axis];
      key = key * kSpan + ((flips >> axis & 1) != 0 ? bounds.size[axis] - 1 - along : along);
    }
    return key;
  }
};

constexpr int kAllFlips = 0b111;
constexpr Orientation kUpright{{0, 1, 2}, 0};

std::vector<Orientation> allOrientations() {
  std::vector<Orientation> all;
  std::array<int, 3> axes = kUpright.axes;
  do {
    for (int flips = 0; flips <= kAllFlips; ++flips) all.push_back({axes, flips});
  } while (std::next_permutation(axes.begin(), axes.end()));
  return all;
}

std::vector<int> sortedKeys(const Solid& solid, const Bounds& bounds, const Orientation& orientation) {
  std::vector<int> keys;
  keys.reserve(solid.size());
  for (const glm::ivec3 cell : solid) keys.push_back(orientation.key(cell, bounds));
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

bool isConnected(const Solid& solid) {
  // The cells that have been reached gather at the front.
  Solid cells = solid;
  size_t reached = 1;
  for (size_t from = 0; from < reached; ++from) {
    for (size_t to = reached; to < cells.size(); ++to) {
      if (lengthSquared(cells[to] - cells[from]) == 1) std::swap(cells[to], cells[reached++]);
    }
  }
  return reached == cells.size();
}

bool isSymmetric(const Solid& solid) {
  const Bounds bounds = boundsOf(solid);
  const std::vector<int> upright = sortedKeys(solid, bounds, kUpright);
  const std::vector<Orientation> all = allOrientations();
  return std::any_of(all.begin(), all.end(), [&](const Orientation& orientation) {
    // Flipping all three axes is neither a mirror nor a turn, and the eye does not see it.
    const bool counts = orientation.axes != kUpright.axes || (orientation.flips != 0 && orientation.flips != kAllFlips);
    return counts && sortedKeys(solid, bounds, orientation) == upright;
  });
}

Form formOf(const Solid& solid) { return formOf(std::vector<Solid>{solid}); }

Form formOf(const std::vector<Solid>& parts) {
  Solid whole;
  for (const Solid& part : parts) whole.insert(whole.end(), part.begin(), part.end());
  const Bounds bounds = boundsOf(whole);
  Form least;
  for (const Orientation& orientation : allOrientations()) {
    Form form;
    for (const Solid& part : parts) form.push_back(sortedKeys(part, bounds, orientation));
    std::sort(form.begin(), form.end());
    if (least.empty() || form < least) least = std::move(form);
  }
  return least;
}

}  // namespace tenon
