// stagegen FILE: generates the stages, checks them, writes them to FILE and prints their figures.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "content/stage_data/stage_file.h"
#include "stagegen/checker.h"
#include "stagegen/generator.h"
#include "stagegen/measures.h"
#include "stagegen/rules.h"
#include "stagegen/solver.h"

namespace tenon {
namespace {

// The stream is false both when the file cannot be opened and when a write fails. The flush
// belongs to the test, since buffered text could otherwise fail to reach the file after the check
// has passed.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

void printFigures(const StageFile& file) {
  std::vector<StageData> stages;
  // Stage numbers count from 1, so stage n lands at index n - 1, as levelOf expects when it cuts
  // the list into levels.
  for (int number = 1; number <= file.size(); ++number) stages.push_back(file.stage(number));
  std::cout << stages.size() << " stages on " << countBoards(stages) << " different boards\nmedian bits by level:";
  for (size_t index = 0; index < kLevelRules.size(); ++index) {
    // The divisor is a double to keep the fraction: a median of 5500 prints as 5.5, not 5.
    std::cout << ' ' << std::fixed << std::setprecision(1) << medianDifficulty(levelOf(stages, index)) / double{kBit};
  }
  std::cout << '\n';
}

int run(const std::string& path) {
  const std::string text = generateStages();
  const std::vector<std::string> faults = findFaults(text);
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  // Leaving before writeFile keeps whatever already stands at `path` untouched when the new text
  // has faults.
  if (!faults.empty()) return EXIT_FAILURE;
  writeFile(path, text);
  printFigures(StageFile(text));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tenon

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: stagegen FILE\n";
    return EXIT_FAILURE;
  }
  try {
    return tenon::run(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
