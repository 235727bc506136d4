// The owner of one OpenGL object.
#pragma once

#include <GLES3/gl3.h>

namespace tenon {

class GlObject {
 public:
  // For the kinds with a glGen function.
  GlObject(void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)) : destroyMany_(destroy) {
    generate(1, &name_);
  }
  // For the kinds with a glCreate function.
  GlObject(GLuint name, void (*destroy)(GLuint)) : name_(name), destroyOne_(destroy) {}

  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { destroyOne_ ? destroyOne_(name_) : destroyMany_(1, &name_); }

  [[nodiscard]] GLuint name() const { return name_; }

 private:
  GLuint name_ = 0;
  void (*destroyOne_)(GLuint) = nullptr;
  void (*destroyMany_)(GLsizei, const GLuint*) = nullptr;
};

}  // namespace tenon
