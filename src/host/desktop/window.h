// A resizable window with a current OpenGL ES 3 context, and its sizes.
#pragma once

#include <SDL.h>

#include <glm/ext/vector_int2.hpp>
#include <optional>

#include "host/desktop/sdl_owner.h"

namespace tenon {

struct WindowSize {
  glm::ivec2 units;    // as SDL measures the window and the mouse
  glm::ivec2 logical;  // as the game does
  glm::ivec2 pixels;
};

class Window {
 public:
  // Without `logicalSize` it takes the shape of a phone, as large as fits the display.
  // Throws std::runtime_error if there is no display, or no OpenGL ES 3 on it.
  explicit Window(std::optional<glm::ivec2> logicalSize);

  // As last measured, so it stays the same throughout a frame.
  const WindowSize& size() const { return size_; }
  void measure();

  bool visible() const;
  void present() { SDL_GL_SwapWindow(window_.get()); }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  void open(glm::ivec2 logicalSize);
  glm::ivec2 unitsOf(glm::ivec2 logicalSize) const;

  Video video_;
  float unitsPerLogicalPixel_ = 1.f;
  SdlOwner<SDL_Window, SDL_DestroyWindow> window_;
  SdlOwner<void, SDL_GL_DeleteContext> context_;
  WindowSize size_{};
};

}  // namespace tenon
