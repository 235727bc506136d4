/*
 * Compiles and attaches both shaders, links them, and only then looks up the uniforms, which have
 * no locations before linking. Compiling and linking are both checked, and a failure throws with
 * the log. Before a draw, use must make the program current, since the glUniform calls that follow
 * act on the current one.
 */
#include "render/gl/program.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "render/shaders/shaders.h"

namespace tenon {
namespace {

template <class GetValue, class GetLog>
void requireSuccess(GLuint object, GLenum status, GetValue getValue, GetLog getLog) {
  GLint succeeded = GL_FALSE;
  getValue(object, status, &succeeded);
  if (succeeded == GL_TRUE) return;

  std::array<char, 1024> log{};
  // The log is cut to fit the array and ends in a zero, so it can be read as a string.
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("cannot build an OpenGL ES 3.0 shader: ") + log.data());
}

}  // namespace

Program::Program(std::string_view vertexShader, std::string_view fragmentShader) {
  attach(GL_VERTEX_SHADER, vertexShader);
  attach(GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program_.name());
  requireSuccess(program_.name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

  // A uniform that the program does not use gets -1, which glUniform ignores.
  resolution_ = glGetUniformLocation(program_.name(), "resolution");
  viewProjection_ = glGetUniformLocation(program_.name(), "viewProjection");
  eye_ = glGetUniformLocation(program_.name(), "eye");
  toLight_ = glGetUniformLocation(program_.name(), "toLight");
  pixelAngle_ = glGetUniformLocation(program_.name(), "pixelAngle");
}

void Program::use(const View& view) const {
  glUseProgram(program_.name());
  glUniform2fv(resolution_, 1, glm::value_ptr(view.resolution));
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(eye_, 1, glm::value_ptr(view.eye));
  glUniform3fv(toLight_, 1, glm::value_ptr(kToLight));
  glUniform1f(pixelAngle_, view.pixelAngle);
}

void Program::attach(GLenum kind, std::string_view source) const {
  const std::string whole = std::string(shaderPrelude()).append(source);
  const char* text = whole.c_str();
  // It is deleted when attach ends, also by an exception, but OpenGL keeps a shader for as long as
  // it is attached.
  const GlObject shader(glCreateShader(kind), glDeleteShader);
  glShaderSource(shader.name(), 1, &text, nullptr);
  glCompileShader(shader.name());
  requireSuccess(shader.name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  glAttachShader(program_.name(), shader.name());
}

}  // namespace tenon
