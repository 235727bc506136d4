/*
 * Sets the stage up and conducts its frames. The set-up finds the board and the tray, reads cells
 * and panels into their tables and stops with an error if a needed part is missing. After that
 * everyFrame runs the sections whose flags are up: press raises them, release lowers them, and
 * Clear decides whether the stage still accepts a move.
 */
#include "game/board/main.h"

#include <algorithm>

#include "game/board/collider_check.h"
#include "game/common/keys.h"
#include "game/common/overlays.h"
#include "game/common/touch_point.h"
#include "game/screens/main_canvas.h"

namespace tenon {
namespace {

constexpr std::array<glm::ivec2, 3> kShrinkResolutions{{{828, 1792}, {1242, 2688}, {1125, 2436}}};

// Refuses now, by name, what would otherwise fail in the middle of a drag.
void checkParts(const Panel& panel) {
  const int blocks = panel.obj->child(0).childCount();
  if (blocks > kMostBlocks) {
    throw StepError(inQuotes(panel.obj->name()) + " has more than " + std::to_string(kMostBlocks) + " blocks");
  }
  // The lower bound of 1 makes a panel without blocks fail here too, on its missing first block.
  for (int block = 1; block <= std::max(blocks, 1); ++block) panel.obj->below(kBlockPath(block));
  panel.obj->get<collidercheck>();
  panel.obj->world().require(kPanelName(panel.number));
  panel.blankobj->below("blankcube");
}

}  // namespace

void Main::onCreate() {
  Object& header = stageHeader(world());
  header.setActive(true);
  header.get<MainCanvas>().leveltext();
  clearScreen(world()).setActive(false);
}

void Main::firstFrame() {
  if (!target) throw StepError("Missing object to turn: \"Main\" has no target");
  if (!Confetti) throw StepError("Missing object to copy at the clear: \"Main\" has no Confetti");
  const Object& answerobj = world().require("answerobj");
  auto& solution = answerobj.get<tenon::answer>();
  underbar = world().require("underbar");
  MainCube = world().require("MainCube");
  // Needs the board and the tray, so both must be found before it.
  shrinkOnNarrowPhones();
  resize = world().require("Resize").get<Resize>();
  // The result is dropped because this just checks that the line exists; Resize reads its position
  // in its own first frame, which comes after this one.
  world().require("underline");
  cells.read(*MainCube);
  readPanels();
  connectHints();
  spin_.chooseSpeed(device());
  answer = solution;
}

void Main::everyFrame() {
  // Comes ahead of the release, so a clear made in this frame begins to turn in the next one.
  if (Clear == kSpinning) spin();
  if (pointer().pressed) press();
  // Press comes first, so a press and release within one frame still pick up and drop. The release
  // lowers the flags below, so the panel gets no further drag in that frame.
  if (pointer().released && Clear == kPlaying) release();
  if (down) turnBoard();
  if (objectmove) dragPanel();
  if (undermove) trayScroll_.follow(*underbar, panels.cubecount, touchPoint(world()));
  if (pushOut.pattern3move) pushOut.step();
}

void Main::hinttouch() {
  // The answer is empty until the set-up has finished, and a hint before then is ignored.
  if (!answer) return;
  if (Object* num1 = hints.hinttouch(*answer, world().services())) search.geometry.num[0] = num1;
}

void Main::keisoku() {
  keisoku0x = -2;
  qq = 1;
}

void Main::shrinkOnNarrowPhones() {
  const glm::ivec2 resolution = device().resolution();
  // Both numbers must match in this order, so 1792 by 828 does not shrink anything.
  if (std::find(kShrinkResolutions.begin(), kShrinkResolutions.end(), resolution) == kShrinkResolutions.end()) return;
  MainCube->setLocalScale(Vec3{0.9f});
  underbar->setLocalScale({9.f, 0.9f, 0.9f});
}

void Main::readPanels() {
  panels.cubecount = panelsIn(*underbar);
  // Resize limits its slots in the same way, so both count the same panels from 1; those above the
  // limit are left out.
  for (int k = 1; k <= std::min(panels.cubecount, kMostPanels); ++k) {
    Object& root = world().require(kPanelRootName(k));
    const auto& acheck = root.get<anglecheck>();
    const Panel panel{k, root, world().require(kSilhouetteName(k)), {acheck.anglex, acheck.angley, acheck.anglez}};
    checkParts(panel);
    panels.panel.push_back(panel);
  }
}

void Main::connectHints() {
  hints.HintTextNum = headerHintCounter(world()).below(kHintCountPath).get<Text>();
  const int HadHint = store().getInt(kHadHintKey);
  hints.HintTextNum->text = std::to_string(HadHint);
  hints.HintGetCanvas = hintDialog(world());
}

}  // namespace tenon
