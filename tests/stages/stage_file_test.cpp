/*
 * Checks how `StageFile` turns text into cells, panels and angles, and how it words its complaints
 * about damaged text. The drawings are tiny, so that the expected coordinates can be worked out by
 * hand. The last test asks `stageData` for the shipped stages at both ends of the range and just
 * beyond them.
 */
#include "content/stage_data/stage_file.h"

#include <gmock/gmock.h>

#include "content/stage_data/stage_library.h"

namespace tenon {
namespace {

using glm::ivec3;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

TEST(StageFile, ReadsRowsFromTheTopAndLayersFromTheFront) {
  const StageData stage = StageFile(
                              "stage 7 sample\r\n"
                              "// Not the last stage of its kind.\r\n"
                              "  ...  ..a\r\n"
                              "  bbb  ..a\r\n"
                              "angles 0,90,180 270,0,0\r\n")
                              .stage(7);
  EXPECT_EQ(stage.cells.size(), 5U);
  ASSERT_EQ(stage.panels.size(), 2U);
  // x counts from the left, y from the bottom row, and z is the group within the row. Panel a
  // stands in the third column of the second group, so both its blocks have x = 2 and z = 1.
  // Indentation, carriage returns and the comment line leave no trace.
  EXPECT_THAT(stage.panels[0].cells, UnorderedElementsAre(ivec3(2, 1, 1), ivec3(2, 0, 1)));
  EXPECT_THAT(stage.panels[1].cells, UnorderedElementsAre(ivec3(0, 0, 0), ivec3(1, 0, 0), ivec3(2, 0, 0)));
  EXPECT_EQ(stage.panels[0].angles, ivec3(0, 90, 180));
  EXPECT_EQ(stage.panels[1].angles, ivec3(270, 0, 0));
}

TEST(StageFile, PutsBlockOneInThePanelsMiddle) {
  // In reading order the first block would be the tip at (1, 2, 0); the centre of the cross has to
  // come first instead.
  EXPECT_EQ(StageFile("stage 1\n.a.\naaa\n.a.\nangles 0,0,0").stage(1).panels[0].cells[0], ivec3(1, 1, 0));
}

TEST(StageFile, NamesTheStageAndTheReasonOfDamage) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"stage 9", "the last line must give the angles"},
      {"stage 9\naa", "the last line must give the angles"},
      {"stage 9\nangles", "the board has no cells"},
      {"stage 9\naa\na\nangles 0,0,0", "row 2 is ragged"},
      {"stage 9\naa aa\naa\nangles 0,0,0", "row 2 is ragged"},
      {"stage 9\nab\nangles 0,0,0", "'b' is not a panel with angles"},
      {"stage 9\na#\nangles 0,0,0", "'#' is not a panel with angles"},
      {"stage 9\naa\nangles 0,0,0 0,0,0", "panel b has no blocks"},
      {"stage 9\naa\nangles 0,0", "'0,0' is not three angles"},
      {"stage 9\naa\nangles 0,45,0", "angle 45 is not 0, 90, 180 or 270"},
      {"stage 9\naa\nangles 0,9o,0", "'9o' is not a number"},
      {"stage 8\nstage nine", "'nine' is not a number"},
      {"stage 9\nstage 9", "the number is used twice"},
      {"stage 90\naa\nangles 0,0,0", "there is no such stage"},
  };
  for (const auto& damaged : cases) {
    // Reading and lookup both happen inside the lambda, so the error may come from either. The
    // message is compared whole, with the stage number in front. The case with stage 90 makes sure
    // that a search for 9 does not settle for a number that merely begins with it, and '9o' that a
    // number with a tail is refused rather than cut short.
    EXPECT_THAT([&] { StageFile(damaged.first).stage(9); },
                ThrowsMessage<StageError>(StrEq("stage 9: " + damaged.second)))
        << damaged.first;
  }
}

TEST(StageLibrary, HoldsStagesOneTo420) {
  EXPECT_EQ(stageData(1).panels.size(), 2U);
  EXPECT_EQ(stageData(420).panels.size(), 10U);
  EXPECT_THROW(stageData(0), StageError);
  EXPECT_THROW(stageData(421), StageError);
}

}  // namespace
}  // namespace tenon
