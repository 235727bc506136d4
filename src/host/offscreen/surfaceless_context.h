// An OpenGL ES 3.0 context that belongs to no window and no display server.
#pragma once

#include <EGL/egl.h>

namespace tenon {

class SurfacelessContext {
 public:
  // Makes it current. Throws std::runtime_error if the machine has no such context to give.
  SurfacelessContext();
  SurfacelessContext(const SurfacelessContext&) = delete;
  SurfacelessContext& operator=(const SurfacelessContext&) = delete;
  ~SurfacelessContext();

  void makeCurrent() const;

 private:
  // Shared by all contexts of the process, so none of them terminates it.
  EGLDisplay display_;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace tenon
