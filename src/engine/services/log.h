// The debug log.
#pragma once

#include <string_view>

namespace tenon {

class Log {
 public:
  virtual ~Log() = default;

  virtual void message(std::string_view line) = 0;
  virtual void error(std::string_view line) = 0;
};

}  // namespace tenon
