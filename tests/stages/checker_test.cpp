/*
 * Runs the stage rules over the shipped stages, which must show no fault, and over stages spoiled
 * on purpose, which must give the expected message. Small boards are drawn as text, read by
 * `StageFile` and passed singly to `findStageFault`. A whole text goes to `findFaults`, and a list
 * of stages to `findSetFaults`, which compares them with one another.
 */
#include "stagegen/checker.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "content/stage_data/layer_text.h"
#include "content/stage_data/stage_file.h"
#include "content/stage_data/stage_library.h"
#include "stagegen/measures.h"
#include "stagegen/rules.h"
#include "stagegen/solver.h"

namespace tenon {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;

// `picture` has '/' between its rows.
StageData drawn(std::string picture) {
  std::string angles = "\nangles";
  // Gives one set of angles to each letter from 'a' on and stops at the first that is missing, so
  // a picture must use its letters without a gap.
  for (char letter = 'a'; picture.find(letter) != std::string::npos; ++letter) angles += " 0,0,0";
  std::replace(picture.begin(), picture.end(), '/', '\n');
  return StageFile("stage 1\n" + picture + angles).stage(1);
}

TEST(ShippedStages, KeepEveryRule) { EXPECT_THAT(findFaults(stagesText()), IsEmpty()); }

TEST(ShippedStages, ComeFromManyFamilies) {
  std::set<std::string_view> families;
  for (const std::string_view stage : splitSections(stagesText(), "stage "))
    families.insert(splitLines(stage)[0].back());
  // The family is the last word of a stage's heading.
  EXPECT_GE(families.size(), 80U);
}

TEST(Difficulty, SumsTheLogarithmsOfThePlaces) {
  EXPECT_EQ(difficultyOf(drawn("aaa/abb/abb")), 2 * kBit);  // 1 place and 4.
  // Places are counted by shifts without turns. In this board of 2 x 2 x 2, the bars a and b have
  // 4 places each and the slab c has 2, which gives 2 + 2 + 1 bits.
  EXPECT_EQ(difficultyOf(drawn("aa bb/cc cc")), 2 * kBit + 2 * kBit + kBit);
}

TEST(StageChecker, GivesTheReasonForABadStage) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"aaa/abb/abb", ""},
      {"aaa a../.a. .../bbb ..b", ""},  // A half turn but no mirror.
      {"aaa/abb", "the board has 6 cells, not 8 to 24"},
      {"aa.bb/aa.bb", "the board is not connected"},
      {"aaa .../abb ..b/ab. ...", "the board has no symmetry"},
      {"aaa .../aa. .bb/... bbb", "the board has no symmetry"},  // Only through its centre.
      {"aaaabbbcc", "the board is too large for the screen"},
      {"aaa/aaa/aaa", "it has 1 panels, not 2 to 4"},
      {"aaa/aaa/aab", "panel b has 1 blocks, not 2 to 10"},
      {"aaaa/aaaa/aaab/bbbb", "panel a has 11 blocks, not 2 to 10"},
      {"bab/bab/aaa", "panel b is not connected"},
      {"aaaaa/abbbb", "panel a is too long"},
      {"aaa/bbb/bbb", "it has more than one solution"},
      {"aaaa/abca/abca", "it has more than one solution"},  // Only by a swap of like panels.
  };
  // An empty reason means no fault. One reason comes back per stage, so a picture must pass the
  // other rules up to the one it is meant to break. In "aaa/bbb/bbb", for example, the second
  // solution has the strip at the bottom.
  for (const auto& [picture, reason] : cases) EXPECT_EQ(findStageFault(1, drawn(picture)), reason) << picture;
}

TEST(StageChecker, RejectsPanelsThatOverlap) {
  StageData stage = drawn("aaa/abb/abb");
  // A drawing has one letter to a cell and cannot show an overlap, so the panel is moved after
  // reading. One step to the left puts b on two cells of a and bares two on the right, while the
  // number of blocks still equals that of the cells.
  for (glm::ivec3& cell : stage.panels[1].cells) --cell.x;
  EXPECT_EQ(findStageFault(1, stage), "the panels do not fill the board exactly");
}

TEST(FileChecker, NamesEveryDamagedStage) {
  std::string text(stagesText());
  // Reads the unspoiled text, so that a stage's wording can still be looked up after `text` has
  // changed.
  const StageFile file(stagesText());
  const auto replace = [&](int number, std::string_view with) {
    text.replace(text.find(file.text(number)), file.text(number).size(), with);
  };
  replace(17, "stage 17");
  // This board passes as stage 1 above; here it fails because the limits on cells depend on the
  // stage number.
  replace(200, "stage 200\naaa\nabb\nabb\nangles 0,0,0 0,0,0");
  text += "stage 421\n";
  EXPECT_THAT(findFaults(text),
              ElementsAre("stage 17: the last line must give the angles",
                          "stage 200: the board has 9 cells, not 36 to 60", "there are too many stages"));
}

// Each test spoils the shipped set in one way.
class SetChecker : public testing::Test {
 protected:
  SetChecker() {
    // Stage n lies at index n - 1, so `stages_[99]` below is stage 100.
    for (int number = 1; number <= kStageCount; ++number) stages_.push_back(stageData(number));
  }

  // Levels count from 1. The start of one level also serves as the end of the level before.
  auto startOfLevel(std::ptrdiff_t level) { return stages_.begin() + (level - 1) * kStagesPerLevel; }

  std::vector<StageData> stages_;
};

TEST_F(SetChecker, SeesARepeatThroughATurnAndAnotherPanelOrder) {
  StageData copy = stages_[99];
  const auto turn = [](glm::ivec3& cell) { cell = {cell.z, -cell.x, cell.y}; };
  std::for_each(copy.cells.begin(), copy.cells.end(), turn);
  // The panels must go through the same mapping as the board, or they would no longer fill it. The
  // coordinates partly drop below zero, so a match cannot rest on where the cells lie.
  for (PanelData& panel : copy.panels) std::for_each(panel.cells.begin(), panel.cells.end(), turn);
  std::reverse(copy.panels.begin(), copy.panels.end());
  stages_[109] = copy;
  EXPECT_THAT(findSetFaults(stages_),
              ElementsAre("stage 110: the board returns too soon after stage 100", "stage 110: it repeats stage 100"));
}

TEST_F(SetChecker, WantsManyBoardsAndAHardLastLevel) {
  // Level 1 stays as it was and everything after it becomes stage 1. That breaks further rules
  // too, such as the one on repeats, hence `Contains`.
  std::fill(startOfLevel(2), stages_.end(), stages_.front());
  EXPECT_THAT(findSetFaults(stages_),
              AllOf(Contains(EndsWith("boards differ")), Contains("the last level is too easy")));
}

TEST_F(SetChecker, WantsDifficultyToRise) {
  std::reverse(startOfLevel(2), startOfLevel(3));
  // Level 5 now holds the easier stages of level 4, while the reversal above makes level 2 fall
  // instead of rise.
  std::swap_ranges(startOfLevel(4), startOfLevel(5), startOfLevel(5));
  EXPECT_THAT(findSetFaults(stages_), IsSupersetOf({"level 2 does not get harder as it goes",
                                                    "level 5 is too little harder than the one before"}));
}

TEST_F(SetChecker, WantsEveryAngle) {
  for (StageData& stage : stages_) {
    // Turns 270 into 0 and leaves 0, 90 and 180 alone, so one angle is gone about one axis.
    for (PanelData& panel : stage.panels) panel.angles.y %= 270;
  }
  EXPECT_THAT(findSetFaults(stages_), ElementsAre("an angle never occurs about y"));
}

TEST_F(SetChecker, SeesAPanelOrderThatTells) {
  const auto isLower = [](const PanelData& a, const PanelData& b) { return a.cells[0].y < b.cells[0].y; };
  // Sorted by the height of their first block, the panels would tell the player which goes lowest.
  for (StageData& stage : stages_) std::sort(stage.panels.begin(), stage.panels.end(), isLower);
  EXPECT_THAT(findSetFaults(stages_), Contains("panel order gives away the place along y"));
}

}  // namespace
}  // namespace tenon
