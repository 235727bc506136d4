/*
 * Adds the debug component, which does the overwriting, and lays out a page with a report and a
 * button to the title. The figures in the report come from kStageCount and debug::kHints, not from
 * the saved progress.
 */
#include "content/devscenes/dev_scenes.h"
#include "content/devscenes/workbench.h"
#include "content/style/controls.h"
#include "game/devtools/debug.h"
#include "game/progress/button.h"

namespace tenon::devtools {

void buildUnlockScene(World& world) {
  world.create("Debug").add<debug>();

  const Widget canvas = addWorkbench(world, "Unlock");
  const std::string report = "All " + std::to_string(kStageCount) + " stages are now cleared,\nand you hold " +
                             std::to_string(debug::kHints) + " hints.";
  canvas.child("Star", {0, 100}, {72, 72}).icon(Shape::kStar, theme::kAccent);
  canvas.child("Report", {0, 20}).prose(report, 17, theme::kText);
  mainButton(canvas, "Title", {0, -64}, Shape::kHome, "Title")
      .onTap(bound("button.Top", canvas.get<button>(), &button::Top));
}

}  // namespace tenon::devtools
