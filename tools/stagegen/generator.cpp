#include "stagegen/generator.h"

#include <cstdlib>
#include <map>

#include "content/stage_data/stage_file.h"
#include "stagegen/catalogue.h"
#include "stagegen/cutter.h"
#include "stagegen/rules.h"
#include "stagegen/solver.h"
#include "stagegen/stage_writer.h"

namespace tenon {
namespace {

constexpr std::string_view kPreamble =
    "// Written by tools/stagegen. docs/stages.md explains the format, and how to change a stage.\n";

// What a level's first and last stage aim at; the others lie evenly between. A level opens a little more gently
// than the one before it closed.
struct LevelCourse {
  Range panels;
  Range cells;
  Range bits;
};

constexpr std::array<LevelCourse, kLevelRules.size()> kCourses{{
    {{3, 4}, {12, 24}, {2, 9}},
    {{4, 5}, {22, 34}, {8, 14}},
    {{5, 6}, {30, 45}, {13, 19}},
    {{6, 7}, {39, 54}, {18, 24}},
    {{7, 8}, {47, 64}, {24, 29}},
    {{8, 9}, {56, 74}, {29, 35}},
    {{9, 10}, {64, 88}, {34, 40}},
}};

// Every fifth stage is a breather. These are also where slender boards, which cannot be made hard, get their turn.
constexpr int kBreatherPeriod = 5;
constexpr int kFirstBreather = 3;
constexpr int kBreatherPercent = 75;

// What counts against a board, in cells of difference from the size that is aimed at.
constexpr int kBoardUsedPenalty = 40;
constexpr int kFamilyUsedPenalty = 4;
constexpr int kFamilyRecentPenalty = 30;
constexpr int kRecentStages = 25;
constexpr int kFlatPenalty = 3;
constexpr int kWhim = 4;

// Panels that are all near the largest size leave the cutter no freedom.
constexpr int kMostCellsPerPanel = 9;

struct Plan {
  int cells;
  CutGoal cut;
};

Plan planFor(int number) {
  const LevelCourse& course = kCourses[levelIndex(number)];
  const auto along = [&](int first, int last) {
    return first + (last - first) * ((number - 1) % kStagesPerLevel) / kStagesPerLevel;
  };
  const int percent = number % kBreatherPeriod == kFirstBreather ? kBreatherPercent : 100;
  return {.cells = along(course.cells.low, course.cells.high + 1),
          .cut = {.panels = along(course.panels.low, course.panels.high + 1),
                  .difficulty = along(course.bits.low * kBit, course.bits.high * kBit) * percent / 100}};
}

// What counts against a board whatever came before it.
int misfit(const Solid& board, const Plan& plan) {
  return std::abs(static_cast<int>(board.size()) - plan.cells) + (boundsOf(board).size.z == 1 ? kFlatPenalty : 0);
}

StageData assemble(const Solid& board, std::vector<Solid> panels, Random& random) {
  random.shuffle(panels);
  StageData stage{board};
  for (Solid& cells : panels) {
    PanelData panel{std::move(cells)};
    for (int axis = 0; axis < 3; ++axis) panel.angles[axis] = 90 * random.below(4);
    stage.panels.push_back(std::move(panel));
  }
  return stage;
}

// Makes the stages in order, and remembers which boards they had, so as to keep the set varied.
class Generator {
 public:
  std::string next(int number) {
    Random random(number);
    const Plan plan = planFor(number);
    for (const size_t index : candidates(number, plan, random)) {
      const CatalogueBoard& board = catalogue_[index];
      if (const auto panels = cutBoard(board.cells, plan.cut, random)) {
        ++boardUses_[index];
        familyStages_[board.family].push_back(number);
        return writeStage(number, board.family, assemble(board.cells, *panels, random));
      }
    }
    throw StageError(number, "no board can be cut to suit it");
  }

 private:
  // The boards that the stage may have, best first.
  std::vector<size_t> candidates(int number, const Plan& plan, Random& random) {
    std::multimap<int, size_t> byPenalty;
    for (size_t index = 0; index < catalogue_.size(); ++index) {
      const int cells = static_cast<int>(catalogue_[index].cells.size());
      if (!kLevelRules[levelIndex(number)].cells.contains(cells)) continue;
      if (cells > kMostCellsPerPanel * plan.cut.panels) continue;
      byPenalty.emplace(misfit(catalogue_[index].cells, plan) + staleness(index, number) + random.below(kWhim), index);
    }
    std::vector<size_t> indices;
    indices.reserve(byPenalty.size());
    for (const auto& entry : byPenalty) indices.push_back(entry.second);
    return indices;
  }

  int staleness(size_t index, int number) {
    const std::vector<int>& stages = familyStages_[catalogue_[index].family];
    const bool isRecent = !stages.empty() && number - stages.back() <= kRecentStages;
    return kBoardUsedPenalty * boardUses_[index] + kFamilyUsedPenalty * static_cast<int>(stages.size()) +
           (isRecent ? kFamilyRecentPenalty : 0);
  }

  std::vector<CatalogueBoard> catalogue_ = readCatalogue(boardDesignsText());
  std::vector<int> boardUses_ = std::vector<int>(catalogue_.size());
  std::map<std::string, std::vector<int>> familyStages_;
};

}  // namespace

std::string generateStages() {
  const StageFile byHand(handMadeStagesText());
  Generator generator;
  std::string text(kPreamble);
  for (int number = 1; number <= kStageCount; ++number) {
    // Even a stage that is replaced is generated, so that mending one by hand changes no other.
    const std::string generated = generator.next(number);
    text.append("\n").append(byHand.has(number) ? byHand.text(number) : generated).append("\n");
  }
  return text;
}

}  // namespace tenon
