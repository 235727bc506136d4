// tenon-drive: the real game without a window. It reads one command a line and answers each with one line of JSON.
#include <cstdlib>
#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) {
  const tenon::Program program{.name = "tenon-drive", .description = tenon::Driver::help()};
  try {
    tenon::Driver driver{tenon::parseLaunchOptions(program, argc, argv)};
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.answer(line) << '\n' << std::flush;
  } catch (const std::exception& fault) {
    std::cerr << program.name << ": " << fault.what() << '\n';
    return EXIT_FAILURE;
  }
  return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}
