/*
 * Builds a level's scene: a menu canvas with a header, and below it a window that scrolls over a
 * grid four tiles wide. Each tile carries its own `stagetouch` for taps, while `stageselect` on
 * the canvas gets the tile's two images and its number at tile - 1. Levels count from 1, since the
 * level's colour is read at level - 1.
 */
#include "content/menus/stage_grid.h"

#include "content/style/controls.h"
#include "content/style/on_tall_screen.h"
#include "content/style/scenery.h"
#include "engine/ui/scroll_view.h"
#include "game/progress/button.h"
#include "game/progress/stage_select.h"
#include "game/progress/stage_touch.h"
#include "game/progress/tall_menus.h"

namespace tenon {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = kStagesPerLevel / kColumns;
constexpr float kTileEdge = 62.f;
constexpr float kTileRadius = 16.f;
constexpr float kRim = 3.f;
constexpr float kPitch = 72.f;
constexpr float kTopMargin = 12.f;
constexpr float kBannerRoom = 72.f;  // below the last row
// For sixty stages, 15 rows of 72 with 12 above and 72 below make 1164.
constexpr float kContentHeight = kTopMargin + kRows * kPitch + kBannerRoom;
constexpr float kTallHeaderHeight = 90.f;

// The window fills what the header leaves of the frame.
void fitBelowHeader(Object& window, Vec2 frame, float headerHeight) {
  // Moving the centre down by half the header while taking the whole header off the height lowers
  // the top edge by the header and leaves the bottom edge where it was.
  place(window, {0.f, -headerHeight / 2.f}, {frame.x, frame.y - headerHeight});
}

// Tiles count from 1, left to right and then down, around the centre of the content. Tile 1 is
// cell (0, 0), at x = -1.5 * 72 = -108 and y = 582 - 12 - 36 = 534; tile 6 is cell (1, 1), at
// (-36, 462).
Vec2 tilePosition(int tile) {
  const Vec2 cell = glm::ivec2{(tile - 1) % kColumns, (tile - 1) / kColumns};
  return {(cell.x - (kColumns - 1) / 2.f) * kPitch, kContentHeight / 2.f - kTopMargin - (cell.y + 0.5f) * kPitch};
}

// A tile starts out locked. Its dark face lets white and yellow stand out on any level's colour.
stageselect::Tile addTile(Widget content, int tile) {
  const Widget plate = content.child(kTileName(tile), tilePosition(tile), Vec2{kTileEdge});
  auto& touch = plate.object().add<stagetouch>();
  plate.plate(theme::kCard, kTileRadius).onTap(bound("stagetouch.stagebutton", touch, &stagetouch::stagebutton));
  // The face is 3 smaller on each side, and so is its radius, which leaves an even rim of the
  // plate's colour.
  plate.child("Face", {}, Vec2{kTileEdge - 2 * kRim}).plate(theme::kBar.withAlpha(0.88f), kTileRadius - kRim);
  const Widget number = plate.child("Text", {0, 9}).text(std::to_string(tile), 22, theme::kDisabled);
  const Widget star = plate.child("Star", {0, -14}, {16, 16}).icon(Shape::kStar, theme::kCard);
  return {plate.get<Image>(), star.get<Image>(), number.get<Text>()};
}

// No stage comes before the very first, so nothing else would give its tile the open look.
void openFirstTile(const stageselect::Tile& tile) {
  tile.Num->color = stageselect::Levelcolor[0];
  tile.Star->color = stageselect::StaGrayColor;
  tile.NumText->color = stageselect::TextColor;
}

Widget addScrollView(Widget canvas) {
  const Widget window = canvas.child("ScrollView").stretched(kAllOver);
  fitBelowHeader(window.object(), theme::kMenuFrame, theme::kHeaderHeight);
  window.object().add<OnTallScreen>(
      [window] { fitBelowHeader(window.object(), theme::kTallMenuFrame, kTallHeaderHeight); });
  // The content keeps the width of the normal menu frame on a tall screen too; there only the
  // window is fitted anew.
  const Widget content = window.child("Content", {}, {theme::kMenuFrame.x, kContentHeight});
  window.object().add<ScrollView>(content.object());
  return content;
}

}  // namespace

void buildStageGrid(World& world, int level) {
  addCamera(world);
  const Widget canvas = menuCanvas(world);
  useFrameOnTallScreen(canvas.get<Canvas>(), theme::kTallMenuFrame);
  canvas.object().add<LevelSize>();
  canvas.object().add<stageselectcolor>();
  auto& navigation = canvas.object().add<button>();
  auto& grid = canvas.object().add<stageselect>();

  const Widget content = addScrollView(canvas);
  for (int tile = 1; tile <= kStagesPerLevel; ++tile) grid.tiles[tile - 1] = addTile(content, tile);
  if (level == 1) openFirstTile(grid.tiles[0]);

  const Widget header = menuHeader(canvas, "Level " + std::to_string(level), "Image", "backbutton",
                                   bound("button.movetoLevelSelect", navigation, &button::movetoLevelSelect));
  // "Image" is the name handed to `menuHeader` just above, so the two must stay the same for this
  // lookup to find its object.
  header.object().below("Image").get<Image>().color = stageselect::Levelcolor[level - 1];
}

}  // namespace tenon
