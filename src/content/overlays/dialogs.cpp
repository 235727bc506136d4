/*
 * Builds three cards, each on a canvas of its own that starts out hidden below the root it is
 * given. The builders only lay out the controls and bind every tap to a method of the component in
 * charge. Where that component lives differs: on the root for the pause panel and the review
 * prompt, on the canvas itself for the hint dialog.
 */
#include "content/overlays/dialogs.h"

#include "content/style/controls.h"
#include "content/style/sound_switches.h"
#include "game/screens/android_review.h"
#include "game/screens/hint_get_canvas.h"
#include "game/screens/pause_canvas.h"

namespace tenon {
namespace {

constexpr Color kGold = rgb(255, 233, 85);

// The order decides what lies on top when several canvases show at once: pause and hint share one,
// and the review prompt has its own.
Widget hiddenCanvas(Object& root, std::string name, theme::Order order) {
  return Widget::canvas(root.addChild(std::move(name)), theme::kMenuFrame, order).hidden();
}

// Play goes on beside a dialog, so this one lies over the tray and leaves the board in view.
Widget cardOverTray(Widget canvas) { return dialog(canvas, {0, -144}, {296, 204}); }

}  // namespace

void buildPausePanel(Object& root) {
  // It sits on the root, not on the canvas, so hiding the canvas leaves the object of this
  // component active.
  auto& pause = root.add<PauseCanvas>();
  const Widget card = cardOverTray(hiddenCanvas(root, "PauseCanvas", theme::kDialog));
  card.child("Title", {0, 76}).text("Paused", 20, theme::kText);
  mainButton(card, "Resume", {0, 28}, Shape::kPlay, "Resume")
      .onTap(bound("PauseCanvas.Resume", pause, &PauseCanvas::Resume));
  roundButton(card, "Levels", {-102, -43}, Shape::kGrid, "Levels")
      .onTap(bound("PauseCanvas.Level", pause, &PauseCanvas::Level));
  roundButton(card, "Top", {-34, -43}, Shape::kHome, "Title").onTap(bound("PauseCanvas.Top", pause, &PauseCanvas::Top));
  // The switches complete the row of round buttons: -102, -34, 34 and 102 are 68 apart.
  addSoundSwitches(card, {34, -43}, {102, -43});
}

void buildHintDialog(Object& root) {
  const Widget canvas = hiddenCanvas(root, "HintGetCanvas", theme::kDialog);
  // The handlers below keep a reference to this component, so it has to be added before the
  // buttons are bound.
  auto& buttons = canvas.object().add<HintGetCanvas>();
  const Widget card = cardOverTray(canvas);
  const Widget lamp = card.child("Image", {0, 58}, {56, 56}).pill(theme::kBar);
  lamp.child("hintgetlight", {}, {34, 34}).icon(Shape::kBulb, kGold);
  card.child("Title", {0, 12}).text("Need a hint?", 20, theme::kText);
  card.child("Text", {0, -12}).prose("A short video earns you one.", 14, theme::kMuted);
  mainButton(card, "Get", {0, -56}, Shape::kVideo, "Watch")
      .onTap(bound("HintGetCanvas.GetButtonTouch", buttons, &HintGetCanvas::GetButtonTouch));
  // On a low screen its touch area reaches past the card.
  cornerButton(card, "Batu", {116, 70}, Shape::kClose)
      .solid()
      .onTap(bound("HintGetCanvas.BatuButton", buttons, &HintGetCanvas::BatuButton));
}

void buildReviewPrompt(Object& root) {
  // Fetched, not added: the root must already carry an `androidreview` when this is called, unlike
  // the roots of the other two cards.
  auto& buttons = root.get<androidreview>();
  // The card spans from -226 to 2, so it reaches higher than the cards over the tray, which end at
  // -42.
  const Widget card = dialog(hiddenCanvas(root, "ReviewCanvas", theme::kPrompt), {0, -112}, {296, 228});
  // Five stars in a row centred on the card, from -64 to 64.
  for (int star = -2; star <= 2; ++star) card.child("Star", {star * 32, 80}, {26, 26}).icon(Shape::kStar, kGold);
  card.child("Title", {0, 44}).text("Enjoying Tenon?", 20, theme::kText);
  card.child("Text", {0, 20}).prose("A rating helps others find it.", 14, theme::kMuted);
  mainButton(card, "Review", {0, -26}, Shape::kStar, "Rate it")
      .onTap(bound("androidreview.Review", buttons, &androidreview::Review));
  card.child("ReviewNo", {0, -84}, {140, 44})
      .text("No thanks", 16, theme::kMuted)
      .onTap(bound("androidreview.ReviewNo", buttons, &androidreview::ReviewNo));
}

}  // namespace tenon
