// The text of the shaders in this folder, embedded by the build.
#pragma once

#include <string_view>

namespace tenon {

// Stands before every shader.
std::string_view shaderPrelude();

std::string_view skyVertexShader();
std::string_view skyFragmentShader();
std::string_view flatVertexShader();
std::string_view flatFragmentShader();
std::string_view solidVertexShader();
std::string_view solidFragmentShader();
std::string_view glassVertexShader();
std::string_view glassFragmentShader();

}  // namespace tenon
