#include "host/web/webgl_surface.h"

#include <stdexcept>

namespace tenon {
namespace {

constexpr const char* kCanvas = "#game";

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE createContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.alpha = false;
  attributes.antialias = false;
  attributes.enableExtensionsByDefault = false;
  return emscripten_webgl_create_context(kCanvas, &attributes);
}

}  // namespace

WebGlSurface::Context::Context() : handle(createContext()) {
  if (handle <= 0) throw std::runtime_error("this browser has no WebGL 2");
  emscripten_webgl_make_context_current(handle);
}

// This also removes the canvas's callbacks.
WebGlSurface::Context::~Context() { emscripten_webgl_destroy_context(handle); }

WebGlSurface::WebGlSurface() {
  emscripten_set_webglcontextlost_callback(kCanvas, this, false, [](int, const void*, void* self) -> EM_BOOL {
    auto& surface = *static_cast<WebGlSurface*>(self);
    surface.renderer_.reset();
    surface.forgetPicture();
    return true;  // asks the browser to restore it
  });
}

void WebGlSurface::draw(const DrawList& list) {
  if (emscripten_is_webgl_context_lost(context_.handle) || !lastPicture_.changeTo(list)) return;
  if (!renderer_) renderer_.emplace();
  // Smaller than the canvas only where that exceeds what the graphics chip can do.
  glm::ivec2 resolution;
  emscripten_webgl_get_drawing_buffer_size(context_.handle, &resolution.x, &resolution.y);
  renderer_->draw(list, resolution);
}

}  // namespace tenon
