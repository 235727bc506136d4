// The geometry of a set of unit cells, be it a board or a panel.
#pragma once

#include <array>
#include <glm/ext/vector_int3.hpp>
#include <vector>

#include "content/stage_data/bounds.h"

namespace tenon {

using Solid = std::vector<glm::ivec3>;

// The steps from a cell to those that share a face with it.
inline const std::array<glm::ivec3, 6> kFaceSteps{
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

// Equal for two things exactly if one is the other turned, mirrored or moved.
using Form = std::vector<std::vector<int>>;

// None of these takes an empty solid.
bool isConnected(const Solid& solid);
// Whether some mirror or turn takes the solid to itself.
bool isSymmetric(const Solid& solid);
Form formOf(const Solid& solid);
// The form of several solids that keep their places relative to each other; their order does not count.
Form formOf(const std::vector<Solid>& parts);

}  // namespace tenon
