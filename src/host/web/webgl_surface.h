// The page's canvas, with a WebGL 2 context that the browser may take away and give back at any time.
#pragma once

#include <emscripten/html5.h>

#include <optional>

#include "host/common/last_picture.h"
#include "render/renderer.h"

namespace tenon {

class WebGlSurface {
 public:
  // Throws std::runtime_error without a WebGL 2 that runs our shaders.
  WebGlSurface();
  WebGlSurface(const WebGlSurface&) = delete;
  WebGlSurface& operator=(const WebGlSurface&) = delete;

  // Does nothing if the canvas shows this picture already, or while the context is lost.
  void draw(const DrawList& list);

  // For when the browser may have wiped the canvas.
  void forgetPicture() { lastPicture_.forget(); }
  bool hasPicture() const { return lastPicture_.known(); }

 private:
  struct Context {
    Context();
    ~Context();

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle;
  };

  Context context_;
  std::optional<Renderer> renderer_{std::in_place};
  LastPicture lastPicture_;
};

}  // namespace tenon
