/*
 * Turns a stage's data into the objects of a playable scene. One spacing is settled first and used
 * for both the board and the tray, so that panels are built to the same measure as the cells they
 * fill. The board's cubes and the answer's entries both follow the order of the stage's cells, and
 * panels are numbered from 1 in the order of the data.
 */
#include "content/stage_scene/stage_scene.h"

#include <algorithm>

#include "content/stage_data/bounds.h"
#include "content/stage_scene/confetti.h"
#include "content/stage_scene/tray.h"
#include "content/style/scenery.h"
#include "engine/physics/collider.h"
#include "game/board/main.h"

namespace tenon {
namespace {

float pitchOf(int tenths) { return static_cast<float>(tenths) / kGridUnits; }

int fittingTenths(const StageData& stage) {
  // At 8 tenths the limit is 2.6 / 0.8 = 3.25 cells. A board with a larger radius gets the narrow
  // spacing.
  return radiusOf(stage.cells) > largestRadiusAt(kWideTenths) ? kNarrowTenths : kWideTenths;
}

// Rays pass the board, and its cells have no colliders, so a press reaches any block that can be seen.
Object& addBoard(World& world, const StageData& stage, int tenths) {
  Object& board = world.create("MainCube");
  board.setLocalPosition(kBoardHome);
  board.setLocalRotation(threeFaceTilt());
  board.layer = kNoRayLayer;

  const Bounds bounds = boundsOf(stage.cells);
  board.add<Trigger>(Vec3{bounds.size} * pitchOf(tenths));
  for (const glm::ivec3 cell : stage.cells) {
    // Whole tenths, divided last: a product with 0.1 would floor to the wrong grid coordinate.
    const glm::ivec3 grid = cell * tenths - bounds.twiceCentre() * tenths / 2;
    // Two cells in a row at 8 tenths have twiceCentre 1 and land on -4 and 4. The name uses the
    // child count from before this cube is added.
    addGlassCell(board, "cube" + std::to_string(board.childCount()), Vec3{grid} / kGridUnits, pitchOf(tenths));
  }
  return board;
}

void addAnswer(World& world, const StageData& stage) {
  auto& solution = world.create("answerobj").add<answer>();
  int number = 0;
  for (const PanelData& panel : stage.panels) {
    // Overwritten for each panel, so it ends up holding the name of the last.
    solution.lastanswerscriptpanel = kSolutionName(++number);
    for (const glm::ivec3 cell : panel.cells) {
      const std::size_t index = std::find(stage.cells.begin(), stage.cells.end(), cell) - stage.cells.begin();
      // A cell that is not on the board gets the index stage.cells.size() and is skipped, as are
      // those from kMostCells on.
      if (index < std::min<std::size_t>(stage.cells.size(), kMostCells))
        solution.cubematch[index] = kSolutionName(number);
    }
  }
}

}  // namespace

void buildStage(World& world, const StageData& stage, std::optional<int> tenths) {
  const int spacing = tenths.value_or(fittingTenths(stage));
  addCamera(world);
  addCamera(world, "Camera_front");
  addGlow(world, kBoardHome, 5.6f);

  auto& main = world.create("Main").add<Main>();
  main.target = addBoard(world, stage, spacing);
  main.Confetti = addConfettiTemplate(world);
  world.create("Resize").add<Resize>();
  addAnswer(world, stage);
  addTray(world, stage.panels, pitchOf(spacing));
}

}  // namespace tenon
