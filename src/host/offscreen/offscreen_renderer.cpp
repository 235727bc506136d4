/*
 * Draws a draw list into a framebuffer of its own and copies the result into memory. Each render
 * makes the context current, reallocates the colour and depth storage when the resolution differs
 * from the last one, lets the renderer draw, and reads the pixels back.
 */
#include "host/offscreen/offscreen_renderer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "host/offscreen/surfaceless_context.h"
#include "render/gl/gl_object.h"
#include "render/renderer.h"

namespace tenon {
namespace {

// The target framebuffer must be bound already, since the attachment goes to whatever is bound to
// GL_FRAMEBUFFER.
void attach(const GlObject& renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.name());
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.name());
}

void requireDrawable(glm::ivec2 size) {
  GLint longest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest);
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > longest) {
    throw std::runtime_error("cannot draw a picture of " + std::to_string(size.x) + "x" + std::to_string(size.y));
  }
}

Picture readPicture(glm::ivec2 size) {
  Picture picture{size, std::vector<glm::u8vec4>(static_cast<std::size_t>(size.x) * size.y)};
  // Four bytes a pixel make each row a multiple of four, so OpenGL's default row alignment adds no
  // padding.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

  // OpenGL gives the bottom row first.
  const auto row = [&](std::ptrdiff_t y) { return picture.pixels.begin() + y * size.x; };
  // Of five rows, 0 changes places with 4 and 1 with 3, while the middle row stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return picture;
}

}  // namespace

struct OffscreenRenderer::Parts {
  void resize(glm::ivec2 resolution) {
    requireDrawable(resolution);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    attach(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, resolution);
    attach(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, resolution);
    // Set last: a resolution that was refused is not remembered, so asking for it again throws
    // again.
    size = resolution;
  }

  // Comes before the OpenGL objects, which need a current context when they are made, and is
  // destroyed after them.
  SurfacelessContext context;
  GlObject framebuffer{glGenFramebuffers, glDeleteFramebuffers};
  GlObject colors{glGenRenderbuffers, glDeleteRenderbuffers};
  GlObject depths{glGenRenderbuffers, glDeleteRenderbuffers};
  // Empty until the first resize, and an empty optional equals no resolution, so the first render
  // allocates.
  std::optional<glm::ivec2> size;
  Renderer renderer;
};

OffscreenRenderer::OffscreenRenderer() : parts_(std::make_unique<Parts>()) {}

// The parts must go while their own context is the current one.
OffscreenRenderer::~OffscreenRenderer() { parts_->context.makeCurrent(); }

Picture OffscreenRenderer::render(const DrawList& list, glm::ivec2 resolution) {
  parts_->context.makeCurrent();
  if (parts_->size != resolution) parts_->resize(resolution);
  parts_->renderer.draw(list, resolution);
  return readPicture(resolution);
}

int OffscreenRenderer::drawCalls() const { return parts_->renderer.drawCalls(); }

}  // namespace tenon
