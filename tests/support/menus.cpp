/*
 * Moves a headless game between title, stage grid and ads by tapping named buttons. `tapButton`
 * throws when a button is out of reach, so a walk that starts on the wrong screen stops there.
 */
#include "support/menus.h"

#include <array>
#include <stdexcept>

#include "game/progress/stage_touch.h"
#include "support/play.h"

namespace tenon {
namespace {

constexpr int kGlideFrames = 120;
constexpr int kMostScrolls = 12;

// What lies on top comes first. Each is needed once at most.
constexpr std::array kWaysBack{
    "ad.close",
    "androidreview.ReviewNo",
    "HintGetCanvas.BatuButton",
    "ClearCanvas.LevelSelectButton",
    "headerbutton.onpause",
    "PauseCanvas.Top",
    "backbutton",
    "button.Top",
};

}  // namespace

void scrollGrid(HeadlessGame& game, float share) {
  const Vec2 screen = game.device().screen;
  const Vec2 way{0.f, screen.y * share};
  // The drag is centred on the screen: at a height of 1000 and a share of 0.3, y runs from 350 to
  // 650.
  drag(game, (screen - way) / 2.f, (screen + way) / 2.f, 40);
  game.step(kGlideFrames);
}

void walkToStage(HeadlessGame& game, int stage) {
  tapButton(game, "button.movetoLevelSelect");
  tapButton(game, "button.moveto" + kLevelScene(levelOf(stage)));
  const std::string tile = kTileName(stage - stagesBefore(levelOf(stage)));
  // If the tile is still out of reach after the last scroll, the tap below throws.
  for (int scrolls = 0; scrolls < kMostScrolls && !canTap(game, tile); ++scrolls) scrollGrid(game, 0.3f);
  tapButton(game, tile);
}

void walkToTitle(HeadlessGame& game) {
  for (const char* button : kWaysBack) {
    // Asked anew for each button, since the tap before may have uncovered it.
    if (canTap(game, button)) tapButton(game, button);
  }
  // The scene's name is not enough: something may still cover the title's button.
  if (game.world().sceneName() != kTitleScene || !canTap(game, "button.movetoLevelSelect")) {
    throw std::runtime_error("The way back to the title ends in " + game.world().sceneName());
  }
}

void watchVideo(HeadlessGame& game, std::string_view button) {
  tapButton(game, button);
  game.step(kVideoFrames);
  tapButton(game, "ad.close");
}

}  // namespace tenon
