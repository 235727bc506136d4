/*
 * Builds the hidden clear screen below its kept root: a header with the stage label and hint
 * counter, a body with the title and a row of buttons, and Next. Taps go to `ClearCanvas`, while
 * `ResizeClearcanvas` is given the header parts that the tall layout moves. The canvas has its
 * own, larger units, so controls made for the menus are scaled by `kMenuUnit`, and the offsets
 * inside them are in menu units.
 */
#include "content/overlays/clear_screen.h"

#include "content/style/controls.h"
#include "content/style/on_tall_screen.h"
#include "engine/scene/world.h"
#include "game/progress/clear_point_count.h"
#include "game/screens/clear_canvas.h"
#include "game/screens/tall_screens.h"

namespace tenon {
namespace {

constexpr Vec2 kFrame{750.f, 1334.f};
constexpr Vec2 kTallFrame{703.f, 1602.f};
// What the shared controls, which are made in menu units, are scaled by here.
constexpr float kMenuUnit = kFrame.x / theme::kMenuFrame.x;

// Starts out hidden and is handed to `ClearCanvas` as `FreePrizeButton`. A tap does the same as
// the "+1 hint" button.
Object& addFreePrize(Widget parent, Vec2 position, ClearCanvas& screen) {
  const Widget prize = parent.child("FreePrize", position, {116, 28}).pill(theme::kControl).hidden();
  prize.onTap(bound("ClearCanvas.VideoButton", screen, &ClearCanvas::VideoButton));
  prize.child("Icon", {-37, 0}, {18, 18}).icon(Shape::kGift, theme::kAccent);
  prize.child("Label", {11, 0}).text("Free prize", 14, theme::kText);
  return prize.object();
}

void addHeader(Widget panel, ClearCanvas& screen, ResizeClearcanvas& tallLayout) {
  // Twice as wide as the frame, so the bar still reaches both edges when the screen is wider than
  // the frame.
  const Widget header = panel.child("header", {0, 607}, {1500, 120}).pinned(kTopEdge).plate(theme::kBar);
  header.child("line", {0, -60}, {1500, 5}).plate(theme::kControl);
  tallLayout.clearleveltext = header.child("LevelText", {-243, 0}, {300, 100}).text("", 42, theme::kText).object();

  // The tall layout sets the counter 21 higher than the label, so its parts hang that much lower.
  const Widget hint = header.child("Hint", {279, 21}, {100, 100}).scaled(kMenuUnit);
  // Dividing undoes the parent's scale: the parts hang 21 canvas units below a parent that is 21
  // up, and so end level with the label.
  const float drop = -21 / kMenuUnit;
  hintCounter(hint, {0, drop});
  screen.FreePrizeButton = addFreePrize(hint, {-100, drop}, screen);
  tallLayout.clearhint = hint.object();
}

void addButtonRow(Widget body, ClearCanvas& screen) {
  const bool hasStore = body.object().world().services().device.platform() != Platform::kOther;
  // Keeps the visible buttons centred at a pitch of 80. With a store three stand at -80, 0 and 80;
  // without one the last is inactive and two stand at -40 and 40.
  const Widget row = body.child("Buttons", {hasStore ? -80 : -40, -170});
  roundButton(row, "LevelSelect", {0, 0}, Shape::kGrid, "Levels")
      .onTap(bound("ClearCanvas.LevelSelectButton", screen, &ClearCanvas::LevelSelectButton));
  roundButton(row, "Video", {80, 0}, Shape::kVideo, "+1 hint")
      .onTap(bound("ClearCanvas.VideoButton", screen, &ClearCanvas::VideoButton));
  roundButton(row, "Review", {160, 0}, Shape::kStar, "Rate")
      .onTap(bound("ClearCanvas.ReviewButton", screen, &ClearCanvas::ReviewButton))
      .object()
      .setActive(hasStore);
}

}  // namespace

void buildClearScreen(Object& root) {
  const Widget canvas = Widget::canvas(root.addChild("ClearCanvas"), kFrame, theme::kMenu).hidden();
  useFrameOnTallScreen(canvas.get<Canvas>(), kTallFrame);
  auto& screen = canvas.object().add<ClearCanvas>();
  canvas.object().add<ClearPointCount>();

  const Widget panel = canvas.child("Panel");
  addHeader(panel, screen, canvas.object().add<ResizeClearcanvas>());

  const Widget body = panel.child("Body").scaled(kMenuUnit);
  body.child("Title", {0, -32}).text("Cleared!", 38, theme::kText);
  // Next lies over this line in every stage but the last.
  body.child("Farewell", {0, -96}).prose("That was the last stage.", 15, theme::kMuted);
  addButtonRow(body, screen);
  // Next hangs from the panel and not from the scaled body, so its position is multiplied by hand
  // to land on the farewell line at (0, -96). It is added after the body so that it covers that
  // line.
  mainButton(panel, "NextStage", Vec2{0, -96} * kMenuUnit, Shape::kPlay, "Next")
      .scaled(kMenuUnit)
      .onTap(bound("ClearCanvas.NextStageButton", screen, &ClearCanvas::NextStageButton));
}

}  // namespace tenon
