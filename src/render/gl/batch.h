// Draws many copies of one small mesh in a single call.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "render/gl/program.h"

namespace tenon {

struct Mesh {
  std::span<const Vec3> corners;
  std::span<const std::uint16_t> triangles;
};

// The square from -1 to 1 in x and y.
Mesh squareMesh();

// The vertex shader gets the mesh's corner at location 0, and from location 1 on the copy's record, cut into vec4s.
class Batch {
 public:
  Batch(std::string_view vertexShader, std::string_view fragmentShader, Mesh mesh, std::size_t recordSize);

  // Returns the number of draw calls made: none for no records.
  template <class Record>
  [[nodiscard]] int draw(const View& view, std::span<const Record> records) const {
    static_assert(sizeof(Record) % sizeof(Vec4) == 0);
    return draw(view, std::as_bytes(records), records.size());
  }

 private:
  [[nodiscard]] int draw(const View& view, std::span<const std::byte> records, std::size_t count) const;

  Program program_;
  GlObject layout_{glGenVertexArrays, glDeleteVertexArrays};
  GlObject corners_{glGenBuffers, glDeleteBuffers};
  GlObject triangles_{glGenBuffers, glDeleteBuffers};
  GlObject records_{glGenBuffers, glDeleteBuffers};
  GLsizei indexCount_;
};

}  // namespace tenon
