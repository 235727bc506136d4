// A float as the debug log shows it: "390", "-29.5".
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace tenon {

inline std::string plainNumber(float value) {
  std::array<char, 16> digits{};
  std::snprintf(digits.data(), digits.size(), "%.7g", value);
  return digits.data();
}

}  // namespace tenon
