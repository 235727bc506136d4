// The command line that the window and tenon-drive share. What a flag leaves unsaid is up to the host.
#pragma once

#include <filesystem>
#include <glm/ext/vector_int2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/device.h"

namespace tenon {

inline constexpr glm::ivec2 kDefaultScreen{450, 800};

struct LaunchOptions {
  std::optional<std::filesystem::path> save;  // a folder
  std::optional<glm::ivec2> screen;
  Platform platform = Platform::kOther;
  std::optional<std::string> language;
  bool offline = false;
  std::optional<std::string> scene;  // only the game knows whether there is such a scene
};

struct Program {
  std::string name;
  std::string description;
  std::string_view licences;  // what --licences prints; without a text there is no such flag
};

// Ends the process after --help or --licences, and with one line and a non-zero status after a bad flag.
LaunchOptions parseLaunchOptions(const Program& program, int argc, const char* const* argv);

}  // namespace tenon
