// A linked pair of shaders, each with the prelude before it.
#pragma once

#include <string_view>

#include "render/gl/gl_object.h"
#include "render/view.h"

namespace tenon {

class Program {
 public:
  // Throws std::runtime_error with the driver's complaint.
  Program(std::string_view vertexShader, std::string_view fragmentShader);

  // Makes it the current program and sets the prelude's uniforms.
  void use(const View& view) const;

 private:
  void attach(GLenum kind, std::string_view source) const;

  GlObject program_{glCreateProgram(), glDeleteProgram};
  GLint resolution_ = -1;
  GLint viewProjection_ = -1;
  GLint eye_ = -1;
  GLint toLight_ = -1;
  GLint pixelAngle_ = -1;
};

}  // namespace tenon
