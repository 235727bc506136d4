/*
 * Sets up an OpenGL ES context on Mesa's surfaceless EGL platform, and makes it current with no
 * surface to draw to.
 */
#include "host/offscreen/surfaceless_context.h"

#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace tenon {

SurfacelessContext::SurfacelessContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // If either call fails, the context keeps its initial EGL_NO_CONTEXT, so the one check below
  // covers all three steps.
  if (eglInitialize(display_, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
  }
  if (context_ == EGL_NO_CONTEXT) {
    throw std::runtime_error("cannot draw without a window: EGL offers no surfaceless OpenGL ES 3.0");
  }
  makeCurrent();
}

SurfacelessContext::~SurfacelessContext() {
  // Released first, because EGL puts off destroying a context while it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

void SurfacelessContext::makeCurrent() const { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

}  // namespace tenon
