// A finished picture in memory, and the way to a PNG file.
#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace tenon {

struct Picture {
  glm::ivec2 size{0};
  std::vector<glm::u8vec4> pixels;  // RGBA, the top row first
};

// Throws std::runtime_error if the file cannot be written.
void writePng(const Picture& picture, const std::string& path);

}  // namespace tenon
