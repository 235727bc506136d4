// A figure as a small picture of distances from its edge, which can be drawn sharply at any size.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace tenon {

// A sample is `kFieldEdge` on the edge and `kFieldSlope` more for each sample's width further in.
inline constexpr std::uint8_t kFieldEdge = 128;
inline constexpr int kFieldBorder = 8;  // samples around the figure
inline constexpr float kFieldSlope = static_cast<float>(kFieldEdge) / kFieldBorder;

struct Field {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> samples;  // the top row first
  // What the samples cover: in ems from the pen for a letter, in sides of its square from the centre for an icon.
  Area bounds;
};

}  // namespace tenon
