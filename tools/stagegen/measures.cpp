/*
 * Derives figures from finished stages without changing them. The difficulty figures build a
 * Solver for each stage's board and add up what it says of the panels, while boards are told apart
 * by their forms.
 */
#include "stagegen/measures.h"

#include <algorithm>
#include <set>

#include "stagegen/rules.h"
#include "stagegen/solver.h"

namespace tenon {

std::vector<Solid> panelsOf(const StageData& stage) {
  std::vector<Solid> panels;
  panels.reserve(stage.panels.size());
  for (const PanelData& panel : stage.panels) panels.push_back(panel.cells);
  return panels;
}

std::span<const StageData> levelOf(std::span<const StageData> stages, size_t index) {
  return stages.subspan(index * kStagesPerLevel, kStagesPerLevel);
}

int difficultyOf(const StageData& stage) {
  const Solver solver(stage.cells);
  int sum = 0;
  for (const PanelData& panel : stage.panels) sum += solver.difficulty(panel.cells);
  return sum;
}

int medianDifficulty(std::span<const StageData> stages) {
  std::vector<int> all(stages.size());
  std::transform(stages.begin(), stages.end(), all.begin(), difficultyOf);
  std::sort(all.begin(), all.end());
  // An odd count makes both indices the middle one; four stages give indices 1 and 2, whose mean
  // is rounded down. An empty span has no median and must not be passed.
  return (all[(all.size() - 1) / 2] + all[all.size() / 2]) / 2;
}

int countBoards(std::span<const StageData> stages) {
  std::set<Form> forms;
  for (const StageData& stage : stages) forms.insert(formOf(stage.cells));
  return static_cast<int>(forms.size());
}

}  // namespace tenon
