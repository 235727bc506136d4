/*
 * Sets up the mesh and the vertex layout once and uploads only the records for each draw. The
 * layout remembers which buffer each attribute reads, so the constructor binds it first and then
 * each buffer before describing it. Draws refill the same record buffer, which keeps the layout
 * valid.
 */
#include "render/gl/batch.h"

#include <array>

namespace tenon {
namespace {

void fill(GLenum target, const GlObject& buffer, std::span<const std::byte> bytes, GLenum usage) {
  glBindBuffer(target, buffer.name());
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void describeRecords(std::size_t recordSize) {
  // A record of 80 bytes fills locations 1 to 5, one vec4 each.
  GLuint location = 1;
  for (std::size_t offset = 0; offset < recordSize; offset += sizeof(Vec4), ++location) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, Vec4::length(), GL_FLOAT, GL_FALSE, static_cast<GLsizei>(recordSize), start);
    // Moves on once per copy, not once per corner.
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace

Mesh squareMesh() {
  static constexpr std::array<Vec3, 4> kCorners{{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}};
  static constexpr std::array<std::uint16_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
  return {kCorners, kTriangles};
}

Batch::Batch(std::string_view vertexShader, std::string_view fragmentShader, Mesh mesh, std::size_t recordSize)
    : program_(vertexShader, fragmentShader), indexCount_(static_cast<GLsizei>(mesh.triangles.size())) {
  glBindVertexArray(layout_.name());
  // The bound layout stores this binding, so draw does not have to bind the triangles again.
  fill(GL_ELEMENT_ARRAY_BUFFER, triangles_, std::as_bytes(mesh.triangles), GL_STATIC_DRAW);
  fill(GL_ARRAY_BUFFER, corners_, std::as_bytes(mesh.corners), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, Vec3::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, records_.name());
  describeRecords(recordSize);
}

int Batch::draw(const View& view, std::span<const std::byte> records, std::size_t count) const {
  if (count == 0) return 0;
  program_.use(view);
  glBindVertexArray(layout_.name());
  // Replaces the whole storage, so the number of records may change from draw to draw.
  fill(GL_ARRAY_BUFFER, records_, records, GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  return 1;
}

}  // namespace tenon
