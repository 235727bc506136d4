// Draws a draw list with OpenGL ES 3.0 or WebGL 2, in a handful of draw calls.
//
// The host's framebuffer needs 8 bits a colour and a depth buffer of 24 bits. It needs no alpha, no stencil and no
// multisampling (`antialias: false` in a browser): the shaders smooth every edge themselves, which costs far less.
#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/draw/draw_list.h"

namespace tenon {

// Lives and dies with one context: after a lost context, destroy it and make another.
class Renderer {
 public:
  // Needs a current context. Throws std::runtime_error if that cannot run our shaders.
  Renderer();
  ~Renderer();

  // Fills the bound framebuffer, which is `resolution` device pixels large.
  void draw(const DrawList& list, glm::ivec2 resolution);

  // How many draw calls the last `draw` took.
  [[nodiscard]] int drawCalls() const { return drawCalls_; }

 private:
  struct Painters;

  std::unique_ptr<Painters> painters_;
  int drawCalls_ = 0;
};

}  // namespace tenon
