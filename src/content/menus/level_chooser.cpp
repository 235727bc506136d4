/*
 * Builds the list of levels: a camera, a menu canvas with its components, and one numbered,
 * coloured row for each level. A tap on a row goes through the one `button` on the canvas, which
 * must exist before the rows that refer to it. Each row hands back its lock, score and count,
 * which `LevelSelect` holds at level - 1. Rows after the first start out locked, with their score
 * hidden.
 */
#include "content/menus/level_chooser.h"

#include "content/style/controls.h"
#include "content/style/on_tall_screen.h"
#include "content/style/scenery.h"
#include "game/progress/button.h"
#include "game/progress/level_select.h"
#include "game/progress/stage_select.h"
#include "game/progress/tall_menus.h"
#include "game/screens/canvas_off.h"

namespace tenon {
namespace {

constexpr Vec2 kRowSize{276.f, 54.f};
constexpr float kRowRadius = 16.f;
constexpr float kRowPitch = 62.f;
constexpr float kTallRowPitch = 72.f;

// Level 4 is the middle row. With a pitch of 62, level 1 lies at 3 * 62 - 4 = 182 and level 7 at
// -3 * 62 - 4 = -190.
Vec2 rowPosition(int level, float pitch) { return {0.f, static_cast<float>(4 - level) * pitch - 4.f}; }

// One pip for each level up to this one tells how hard it is.
void addPips(Widget row, int level) {
  for (int pip = 0; pip < kLevelCount; ++pip) {
    const Color color = pip < level ? stageselect::Levelcolor[level - 1] : theme::kLine;
    row.child("Pip", {-72 + pip * 11, -12}, {8, 8}).plate(color, 2.f);
  }
}

LevelSelect::Row addRow(Widget canvas, int level, button& navigation) {
  const Widget row = canvas.child(kLevelScene(level), rowPosition(level, kRowPitch), kRowSize);
  row.plate(theme::kCard, kRowRadius);
  // The handlers outlive this call, so they hold the row and the level by value. Only `navigation`
  // is a reference, to a component of the canvas that the row belongs to.
  row.onTap({"button.moveto" + kLevelScene(level), [&navigation, level] { navigation.movetoLevel(level); }});
  row.object().add<OnTallScreen>([row, level] { place(row.object(), rowPosition(level, kTallRowPitch)); });

  const std::string number = std::to_string(level);
  row.child("Badge", {-110, 0}, {40, 40}).plate(stageselect::Levelcolor[level - 1], 11).text(number, 24, theme::kInk);
  row.child("Name", {-76, 8}).text("Level " + number, 18, theme::kText, Align::kLeft);
  addPips(row, level);

  const Widget score = row.child("Score", {90, 0});
  score.child("Star", {-40, 0}, {18, 18}).icon(Shape::kStar, stageselect::StarColor);
  const Widget count = score.child("Count", {-2, 0}).text("0", 19, theme::kText, Align::kRight);
  score.child("Total", {2, -1.5f}).text("/ " + std::to_string(kStagesPerLevel), 14, theme::kMuted, Align::kLeft);
  // The first level is open from the start: it gets no lock, its score shows at once, and its
  // `Key` stays empty.
  if (level == 1) return {.ScoreText = score.object(), .CleardScore = count.get<Text>()};

  // One unit larger than the row, so that no rim of the card shows round the veil.
  const Widget key = row.child("Key", {}, kRowSize + 1.f).plate(theme::kBar.withAlpha(0.55f), kRowRadius);
  key.child("Lock", {110, 0}, {22, 22}).icon(Shape::kLock, theme::kDisabled);
  return {.Key = key.object(), .ScoreText = score.hidden().object(), .CleardScore = count.get<Text>()};
}

}  // namespace

void buildLevelChooser(World& world) {
  addCamera(world);
  const Widget canvas = menuCanvas(world);
  useFrameOnTallScreen(canvas.get<Canvas>(), theme::kTallMenuFrame);
  canvas.object().add<canvasoff>();
  canvas.object().add<LevelSelectSize>();
  auto& navigation = canvas.object().add<button>();
  auto& chooser = canvas.object().add<LevelSelect>();

  menuHeader(canvas, "Levels", "line", "back", bound("button.Top", navigation, &button::Top));
  for (int level = 1; level <= kLevelCount; ++level) chooser.levels[level - 1] = addRow(canvas, level, navigation);
}

}  // namespace tenon
