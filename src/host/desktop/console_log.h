// The log on the terminal: messages on stdout, errors on stderr, each line as soon as it is written.
#pragma once

#include <iostream>

#include "engine/services/log.h"

namespace tenon {

class ConsoleLog final : public Log {
 public:
  void message(std::string_view line) override { std::cout << line << std::endl; }
  void error(std::string_view line) override { std::cerr << line << std::endl; }
};

}  // namespace tenon
