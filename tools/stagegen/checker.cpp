/*
 * Tests stages against the rules and reports faults as lines of text. A stage file is read stage
 * by stage, and each stage must pass checks of its board, its panels, its filling and its
 * solution. Only if no fault turns up does the whole set go on to the checks for repeats, variety,
 * angles, panel order and difficulty. Some of those take a stage's place in the list for its
 * number, so they need the full set in order.
 */
#include "stagegen/checker.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "content/stage_data/stage_file.h"
#include "stagegen/measures.h"
#include "stagegen/rules.h"
#include "stagegen/solver.h"

namespace tenon {
namespace {

using Faults = std::vector<std::string>;

constexpr int kFewestBoards = 250;
constexpr int kBoardRest = 10;  // In stages.
// The least by which a level's median difficulty must exceed that of the level before.
constexpr int kLevelRise = 3 * kBit;
constexpr int kLastLevelDifficulty = 34 * kBit;
// Of neighbours in the tray that differ in some trait, the percentage in which the later one has more of it.
constexpr Range kFairPercent{44, 56};

std::string faultOf(int number, const std::string& reason) { return StageError(number, reason).what(); }

std::string outside(int count, const std::string& things, Range range) {
  return "has " + std::to_string(count) + " " + things + ", not " + std::to_string(range.low) + " to " +
         std::to_string(range.high);
}

// Gives the first fault found, worded to follow "the board", or "" for none.
std::string findBoardFault(const Solid& board, Range allowed) {
  const int cells = static_cast<int>(board.size());
  if (!allowed.contains(cells)) return outside(cells, "cells", allowed);
  if (!isConnected(board)) return "is not connected";
  if (!isSymmetric(board)) return "has no symmetry";
  if (radiusOf(board) > kMaxBoardRadius) return "is too large for the screen";
  return "";
}

std::string findPanelFault(const Solid& panel) {
  const int blocks = static_cast<int>(panel.size());
  if (!kPanelBlocks.contains(blocks)) return outside(blocks, "blocks", kPanelBlocks);
  if (!isConnected(panel)) return "is not connected";
  if (boundsOf(panel).longestSide() > kMaxPanelLength) return "is too long";
  return "";
}

// Compares with repeats counted, so it catches gaps, overlaps and cells off the board, whatever
// order the cells are listed in.
bool isFilledExactly(const StageData& stage) {
  Solid covered;
  for (const PanelData& panel : stage.panels) covered.insert(covered.end(), panel.cells.begin(), panel.cells.end());
  return std::is_permutation(covered.begin(), covered.end(), stage.cells.begin(), stage.cells.end());
}

void checkRepeats(const std::vector<StageData>& stages, Faults& faults) {
  std::map<Form, int> lastWithBoard;
  std::map<Form, int> firstWithCut;
  int number = 0;
  for (const StageData& stage : stages) {
    // A new board's entry starts at 0, which is no stage's number, so 0 means not seen before.
    // With a rest of 10, a board of stage 5 is refused in stage 15 and allowed in 16.
    const int before = std::exchange(lastWithBoard[formOf(stage.cells)], ++number);
    if (before != 0 && number - before <= kBoardRest) {
      faults.push_back(faultOf(number, "the board returns too soon after stage " + std::to_string(before)));
    }
    // emplace leaves an existing entry alone, so a third copy is also reported against the first.
    const int first = firstWithCut.emplace(formOf(panelsOf(stage)), number).first->second;
    if (first != number) faults.push_back(faultOf(number, "it repeats stage " + std::to_string(first)));
  }
}

void checkVariety(const std::vector<StageData>& stages, Faults& faults) {
  const int boards = countBoards(stages);
  if (boards < kFewestBoards) faults.push_back("only " + std::to_string(boards) + " boards differ");
}

void checkAngles(const std::vector<StageData>& stages, Faults& faults) {
  for (int axis = 0; axis < 3; ++axis) {
    std::set<int> angles;
    for (const StageData& stage : stages) {
      for (const PanelData& panel : stage.panels) angles.insert(panel.angles[axis]);
    }
    // Taken over all stages together, each axis must show exactly these four angles.
    if (angles != std::set{0, 90, 180, 270})
      faults.push_back(std::string("an angle never occurs about ") + "xyz"[axis]);
  }
}

// `trait` gives a number for a panel on a board.
template <typename Trait>
void checkOrder(const std::vector<StageData>& stages, const std::string& name, Trait trait, Faults& faults) {
  int rises = 0;
  int changes = 0;
  for (const StageData& stage : stages) {
    // Difficulty depends on the board, so each stage gets its own solver.
    const Solver board(stage.cells);
    for (size_t panel = 1; panel < stage.panels.size(); ++panel) {
      // Only neighbours within one stage are compared, and equal ones count in neither total.
      const int change = trait(stage.panels[panel].cells, board) - trait(stage.panels[panel - 1].cells, board);
      rises += change > 0 ? 1 : 0;
      changes += change != 0 ? 1 : 0;
    }
  }
  // Division drops the fraction, so 9 rises in 16 changes make 56. Without changes there is no
  // share to test, and the first condition also prevents a division by zero.
  if (changes > 0 && !kFairPercent.contains(100 * rises / changes)) faults.push_back("panel order gives away " + name);
}

void checkPanelOrder(const std::vector<StageData>& stages, Faults& faults) {
  const auto size = [](const Solid& panel, const Solver&) { return static_cast<int>(panel.size()); };
  const auto difficulty = [](const Solid& panel, const Solver& board) { return board.difficulty(panel); };
  checkOrder(stages, "size", size, faults);
  checkOrder(stages, "difficulty", difficulty, faults);
  for (int axis = 0; axis < 3; ++axis) {
    const auto place = [axis](const Solid& panel, const Solver&) { return panel.front()[axis]; };
    checkOrder(stages, std::string("the place along ") + "xyz"[axis], place, faults);
  }
}

bool isRising(std::span<const StageData> level) {
  // A remainder falls between the middle and last thirds: of 50 stages, the thirds are 1 to 16, 17
  // to 32 and 35 to 50.
  const size_t third = level.size() / 3;
  const int middle = medianDifficulty(level.subspan(third, third));
  return medianDifficulty(level.first(third)) < middle && middle < medianDifficulty(level.last(third));
}

void checkDifficulty(const std::vector<StageData>& stages, Faults& faults) {
  int before = 0;
  for (size_t index = 0; index < kLevelRules.size(); ++index) {
    const std::string name = "level " + std::to_string(index + 1);
    const std::span<const StageData> level = levelOf(stages, index);
    const int median = medianDifficulty(level);
    if (index > 0 && median < before + kLevelRise) faults.push_back(name + " is too little harder than the one before");
    if (!isRising(level)) faults.push_back(name + " does not get harder as it goes");
    before = median;
  }
  // After the loop this holds the last level's median.
  if (before < kLastLevelDifficulty) faults.emplace_back("the last level is too easy");
}

// Reads the stages that are sound, and adds a fault for each of the others.
std::vector<StageData> readSoundStages(const StageFile& file, Faults& faults) {
  std::vector<StageData> stages;
  for (int number = 1; number <= kStageCount; ++number) {
    try {
      StageData stage = file.stage(number);
      // Thrown to reach the handler below, which records it like a fault in reading and lets the
      // loop go on to the next stage.
      if (const std::string fault = findStageFault(number, stage); !fault.empty()) throw StageError(number, fault);
      stages.push_back(std::move(stage));
    } catch (const StageError& error) {
      faults.emplace_back(error.what());
    }
  }
  if (file.size() > kStageCount) faults.emplace_back("there are too many stages");
  return stages;
}

}  // namespace

std::string findStageFault(int number, const StageData& stage) {
  const LevelRules& rules = kLevelRules.at(levelIndex(number));
  if (const std::string fault = findBoardFault(stage.cells, rules.cells); !fault.empty()) return "the board " + fault;
  const int panels = static_cast<int>(stage.panels.size());
  if (!rules.panels.contains(panels)) return "it " + outside(panels, "panels", rules.panels);
  for (int panel = 0; panel < panels; ++panel) {
    const std::string fault = findPanelFault(stage.panels[panel].cells);
    if (!fault.empty()) return std::string("panel ") + static_cast<char>('a' + panel) + " " + fault;
  }
  if (!isFilledExactly(stage)) return "the panels do not fill the board exactly";
  // The panels as they lie are already one solution, so a failure here can only mean that there
  // are more. That holds because the filling was tested first.
  if (!Solver(stage.cells).hasOneSolution(panelsOf(stage))) return "it has more than one solution";
  return "";
}

Faults findSetFaults(const std::vector<StageData>& stages) {
  Faults faults;
  for (const auto check : {checkRepeats, checkVariety, checkAngles, checkPanelOrder, checkDifficulty}) {
    check(stages, faults);
  }
  return faults;
}

Faults findFaults(std::string_view text) {
  try {
    Faults faults;
    const std::vector<StageData> stages = readSoundStages(StageFile(text), faults);
    // A faulty stage is left out of the list, which would shift the numbers of those after it, so
    // the set is judged only when all are sound.
    return faults.empty() ? findSetFaults(stages) : faults;
  } catch (const StageError& error) {
    return {error.what()};
  }
}

}  // namespace tenon
